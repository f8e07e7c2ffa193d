/*
 * Turns one table of options into both the parser's setup and the help text, so the two list the
 * same options. Arguments can first be stripped of what the GUI toolkit consumes, which the parser
 * would otherwise report as unknown. Parse failures become a single line that points to --help,
 * and text answers go to standard output with an exit code as the result.
 */
#include "io/CommandLine.h"

#include "io/OutputFile.h"

#include <QCommandLineOption>
#include <algorithm>
#include <cstdio>
#include <string_view>

namespace kurvano {

namespace {

QStringList NamesOf(const CommandLineOption& option) {
    QStringList names;
    if (option.ShortName)
        names << QString::fromLatin1(option.ShortName);
    names << QString::fromLatin1(option.LongName);
    return names;
}

// "-o, --output FILE" or "    --step N".
QString Synopsis(const CommandLineOption& option) {
    // Four blanks match the width of "-o, ", so the long names line up.
    QString text = option.ShortName ? QStringLiteral("-%1, ").arg(QLatin1String(option.ShortName))
                                    : QStringLiteral("    ");
    text += QStringLiteral("--") + QLatin1String(option.LongName);
    if (option.ValueName)
        text += QLatin1Char(' ') + QLatin1String(option.ValueName);
    return text;
}

// The argument in which the parser met the unknown option `name`.
QString WrittenAs(const QString& name, const QStringList& arguments) {
    // The parser reports unknown names without their dashes, so the user's spelling is looked up
    // here; "--foo=3" gives "--foo".
    for (const QString& argument : arguments) {
        const QString option = argument.section(QLatin1Char('='), 0, 0);
        if (option == QLatin1Char('-') + name || option == QStringLiteral("--") + name)
            return option;
    }
    return QLatin1Char('-') + name;
}

// The options the toolkit takes out of the command line: its own, its
// widgets' and those of the X11 platform.
constexpr std::string_view ToolkitOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "title",         "icon",   "name",
    "visual",
};
constexpr std::string_view ToolkitFlags[] = {
    "reverse", "testability", "widgetcount", "nograb", "dograb", "sync",
};

bool Listed(std::span<const std::string_view> names, const QString& name) {
    return std::any_of(names.begin(), names.end(), [&](std::string_view listed) {
        return name == QLatin1String(listed.data(), static_cast<qsizetype>(listed.size()));
    });
}

} // namespace

// Drops "-style fusion" as two arguments but "--style=fusion" as one, and keeps the rest in order.
QStringList WithoutToolkitOptions(const QStringList& arguments) {
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Everything after "--" is an operand even if it looks like an option; the marker stays so
        // that the parser sees it too.
        if (argument == QLatin1String("--")) {
            kept += arguments.mid(i);
            break;
        }
        QString name = argument;
        // One dash or two mean the same to the toolkit, so both forms are reduced to one before
        // the lookup.
        if (name.startsWith(QLatin1String("--")))
            name.remove(0, 1);
        if (!name.startsWith(QLatin1Char('-'))) {
            kept << argument;
            continue;
        }
        name.remove(0, 1);
        const bool hasValue = name.contains(QLatin1Char('='));
        name = name.section(QLatin1Char('='), 0, 0);
        // A value option that comes last has nothing to skip: the index passes the end and the
        // loop finishes. A flag written with "=" is kept, so "--sync=1" still reaches the parser.
        if (Listed(ToolkitOptionsWithValue, name)) {
            if (!hasValue)
                ++i; // the value follows as an argument of its own
        } else if (!Listed(ToolkitFlags, name) || hasValue) {
            kept << argument;
        }
    }
    return kept;
}

void AddOptions(QCommandLineParser& parser, std::span<const CommandLineOption> options) {
    // Makes "-step" mean "--step" rather than the bundled letters s, t, e and p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const CommandLineOption& option : options) {
        // A null ValueName becomes an empty string, which declares an option that takes no value.
        parser.addOption(QCommandLineOption(NamesOf(option), QString::fromUtf8(option.Description),
                                            QString::fromLatin1(option.ValueName)));
    }
}

QString OptionsHelp(std::span<const CommandLineOption> options) {
    // The widest synopsis sets the column: with "-o, --output FILE" at 17 characters, descriptions
    // start after 2 + 17 + 2 = 21.
    qsizetype width = 0;
    for (const CommandLineOption& option : options)
        width = std::max(width, Synopsis(option).size());
    QString text = QStringLiteral("Options:\n");
    for (const CommandLineOption& option : options) {
        text += QStringLiteral("  ") + Synopsis(option).leftJustified(width + 2) +
                QString::fromUtf8(option.Description) + QLatin1Char('\n');
    }
    return text;
}

QString ParseErrorMessage(const QCommandLineParser& parser, const QStringList& arguments,
                          const QString& program) {
    QString problem;
    const QStringList unknown = parser.unknownOptionNames();
    // Unknown options take precedence over other errors, and only the first is named.
    if (!unknown.isEmpty()) {
        problem = QStringLiteral("unknown option '%1'").arg(WrittenAs(unknown.first(), arguments));
    } else {
        // The parser's own text, such as "Missing value after '--step'.".
        problem = parser.errorText();
        if (problem.endsWith(QLatin1Char('.')))
            problem.chop(1);
        // The guard matters because an empty text has no first character to index.
        if (!problem.isEmpty())
            problem[0] = problem[0].toLower();
    }
    return problem + QStringLiteral("; see '%1 --help'").arg(program);
}

// Returns 0 once the text is written, or 1 after reporting the failure on standard error.
int AnswerOnStandardOutput(const QString& text, const QString& program) {
    if (const Status written = WriteStandardOutput(text.toUtf8()); !written.Ok()) {
        std::fprintf(stderr, "%s: cannot write standard output: %s\n", qPrintable(program),
                     written.Error().c_str());
        return 1;
    }
    return 0;
}

} // namespace kurvano
