#include "io/CommandLine.h"

#include "io/OutputFile.h"
#include "io/RefusalReason.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>

namespace kurvano {

namespace {

constexpr const char* Context = "kurvano::CommandLine";

QString Tr(const char* text) {
    return QCoreApplication::translate(Context, text);
}

// An option's own text in the user's language, in the option's context.
QString TrOption(const CommandLineOption& option, const char* text) {
    return QCoreApplication::translate(option.Context ? option.Context : Context, text);
}

QStringList NamesOf(const CommandLineOption& option) {
    QStringList names;
    if (option.ShortName)
        names << QString::fromLatin1(option.ShortName);
    names << QString::fromLatin1(option.LongName);
    return names;
}

// "-o, --output FILE" or "    --step N".
QString Synopsis(const CommandLineOption& option) {
    QString text = option.ShortName ? QStringLiteral("-%1, ").arg(QLatin1String(option.ShortName))
                                    : QStringLiteral("    ");
    text += QStringLiteral("--") + QLatin1String(option.LongName);
    if (option.ValueName)
        text += QLatin1Char(' ') + TrOption(option, option.ValueName);
    return text;
}

const CommandLineOption* Named(std::span<const CommandLineOption> options, const QString& name) {
    const auto found = std::find_if(options.begin(), options.end(), [&](const auto& option) {
        return name == QLatin1String(option.LongName) ||
               (option.ShortName && name == QLatin1String(option.ShortName));
    });
    return found == options.end() ? nullptr : &*found;
}

// What parse() refused when no option was unknown, told from the arguments:
// a value given to an option that takes none ("--formula=yes"), or an option
// that takes one as the last argument. Worded here rather than taken from the
// parser, so that it reads as the program's other messages in every language.
std::optional<QString> ValueProblem(const QStringList& arguments,
                                    std::span<const CommandLineOption> options) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--"))
            break;
        if (!argument.startsWith(QLatin1Char('-')) || argument.size() == 1)
            continue;
        const QString written = argument.section(QLatin1Char('='), 0, 0);
        const bool joined = written.size() != argument.size();
        const CommandLineOption* option =
            Named(options, written.mid(written.startsWith(QLatin1String("--")) ? 2 : 1));
        if (option == nullptr)
            continue;
        if (option->ValueName == nullptr && joined)
            return Tr(QT_TRANSLATE_NOOP("kurvano::CommandLine", "unexpected value after '%1'"))
                .arg(written);
        if (option->ValueName != nullptr && !joined) {
            if (i + 1 == arguments.size())
                return Tr(QT_TRANSLATE_NOOP("kurvano::CommandLine", "missing value after '%1'"))
                    .arg(written);
            ++i; // the value
        }
    }
    return std::nullopt;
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

// The descriptions start in one column after the synopses; a synopsis
// longer than this has its description on the line below, at that column, so
// that one long option does not push every line past the terminal's 80
// columns.
constexpr qsizetype LongestSynopsisBeside = 20;

QString OptionsHelp(std::span<const CommandLineOption> options) {
    qsizetype width = 0;
    for (const CommandLineOption& option : options)
        if (const qsizetype size = Synopsis(option).size(); size <= LongestSynopsisBeside)
            width = std::max(width, size);
    QString text = Tr(QT_TRANSLATE_NOOP("kurvano::CommandLine", "Options:")) + u'\n';
    for (const CommandLineOption& option : options) {
        const QString synopsis = Synopsis(option);
        text += QStringLiteral("  ") + synopsis;
        text += synopsis.size() > width ? u'\n' + QString(2 + width + 2, u' ')
                                        : QString(width + 2 - synopsis.size(), u' ');
        text += TrOption(option, option.Description) + QLatin1Char('\n');
    }
    return text;
}

QString ParseErrorMessage(const QCommandLineParser& parser, const QStringList& arguments,
                          std::span<const CommandLineOption> options, const QString& program) {
    QString problem;
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        problem = Tr(QT_TRANSLATE_NOOP("kurvano::CommandLine", "unknown option '%1'"))
                      .arg(WrittenAs(unknown.first(), arguments));
    } else if (const std::optional<QString> value = ValueProblem(arguments, options)) {
        problem = *value;
    } else {
        // Of no form known here: the parser's own text, as a part of the line.
        problem = parser.errorText();
        if (problem.endsWith(QLatin1Char('.')))
            problem.chop(1);
        if (!problem.isEmpty())
            problem[0] = problem[0].toLower();
    }
    return SeeHelp(problem, program);
}

QString SeeHelp(const QString& message, const QString& program) {
    return Tr(QT_TRANSLATE_NOOP("kurvano::CommandLine", "%1; see '%2 --help'"))
        .arg(message, program);
}

int AnswerOnStandardOutput(const QString& text, const QString& program) {
    if (const Status written = WriteStandardOutput(text.toUtf8()); !written.Ok()) {
        const QString message =
            Tr(QT_TRANSLATE_NOOP("kurvano::CommandLine", "cannot write standard output: %1"))
                .arg(RefusalReason(written.Error()));
        std::fprintf(stderr, "%s: %s\n", qPrintable(program), message.toUtf8().constData());
        return 1;
    }
    return 0;
}

} // namespace kurvano
