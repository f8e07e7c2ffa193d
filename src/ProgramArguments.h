#pragma once
// The command line of kurvano:
//   kurvano [OPTION]... [FILE]
// FILE is a vertex file whose vertices the window starts with.
// Qt's own options (-platform NAME, -style NAME, ...) are the application
// object's: it takes them out of the arguments before the second reading.

#include "io/CommandLine.h"

#include <QString>
#include <QStringList>

namespace kurvano {

// The options, in the order the help lists them. A new option is one more row
// here and its reading in ParseProgramArguments.
inline constexpr CommandLineOption ProgramOptions[] = {
    {"h", "help", nullptr, "show this help and exit"},
    {nullptr, "version", nullptr, "show the version and exit"},
};

enum class ProgramAction { Run, ShowHelp, ShowVersion, Refuse };

struct ProgramArguments {
    ProgramAction Action = ProgramAction::Refuse;
    QString Error;      // for Refuse: one line that names the offending argument
    QString VertexFile; // for Run: the vertex file to start with, or empty
};

// Reads the arguments after the program name. A request for help or the
// version is answered even beside unknown options, so that it can be read
// before Qt has taken its own options out.
ProgramArguments ParseProgramArguments(const QStringList& args);

// The text of --help and of --version.
QString ProgramHelp();
QString ProgramVersion();

} // namespace kurvano
