#pragma once
// Command lines on QCommandLineParser: a program keeps its options in one
// table, from which both the parser and the option list of its --help are
// made, so that an option is added in one place.

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <span>

namespace kurvano {

struct CommandLineOption {
    const char* ShortName;         // one letter, or nullptr
    const char* LongName;          // the name after "--"
    const char* ValueName;         // the value's name in the help (marked for translation in
                                   // the context "kurvano::CommandLine"), or nullptr for a flag
    const char* Description;       // one line of the help, marked for translation in
                                   // the context "kurvano::CommandLine"
    const char* Context = nullptr; // another context of ValueName and Description
};

// A parser that knows the table's options. A word after a single dash is one
// option ("-x1" is the unknown option "x1", not -x -1), so that whatever begins
// with '-' is either an option of the table or refused.
void AddOptions(QCommandLineParser& parser, std::span<const CommandLineOption> options);

// The "Options:" part of a --help text, one option a line, the value names
// and descriptions in the user's language, the descriptions aligned.
QString OptionsHelp(std::span<const CommandLineOption> options);

// One line for a command line that parse() refused with the table's options,
// naming the offending option as it was written and pointing at the
// program's --help, in the user's language.
QString ParseErrorMessage(const QCommandLineParser& parser, const QStringList& arguments,
                          std::span<const CommandLineOption> options, const QString& program);

// "MESSAGE; see 'PROGRAM --help'", in the user's language.
QString SeeHelp(const QString& message, const QString& program);

// The arguments without the toolkit's own options (-platform NAME, -style
// NAME, -reverse, ... also written with two dashes or as -option=VALUE), as
// the application object will take them out. Lets a program check its own
// options before the application object, and so a display, exists.
QStringList WithoutToolkitOptions(const QStringList& arguments);

// Writes a --help or --version text to standard output and returns the exit
// status: 0, or 1 with a message on standard error when it cannot be written.
int AnswerOnStandardOutput(const QString& text, const QString& program);

} // namespace kurvano
