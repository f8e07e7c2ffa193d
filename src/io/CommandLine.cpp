#include "io/CommandLine.h"

#include "io/OutputFile.h"

#include <QCommandLineOption>
#include <algorithm>
#include <cstdio>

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
    QString text = option.ShortName ? QStringLiteral("-%1, ").arg(QLatin1String(option.ShortName))
                                    : QStringLiteral("    ");
    text += QStringLiteral("--") + QLatin1String(option.LongName);
    if (option.ValueName)
        text += QLatin1Char(' ') + QLatin1String(option.ValueName);
    return text;
}

// The argument in which the parser met the unknown option `name`.
QString WrittenAs(const QString& name, const QStringList& arguments) {
    for (const QString& argument : arguments) {
        const QString option = argument.section(QLatin1Char('='), 0, 0);
        if (option == QLatin1Char('-') + name || option == QStringLiteral("--") + name)
            return option;
    }
    return QLatin1Char('-') + name;
}

} // namespace

void AddOptions(QCommandLineParser& parser, std::span<const CommandLineOption> options) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const CommandLineOption& option : options) {
        parser.addOption(QCommandLineOption(NamesOf(option), QString::fromUtf8(option.Description),
                                            QString::fromLatin1(option.ValueName)));
    }
}

QString OptionsHelp(std::span<const CommandLineOption> options) {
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
    if (!unknown.isEmpty()) {
        problem = QStringLiteral("unknown option '%1'").arg(WrittenAs(unknown.first(), arguments));
    } else {
        // The parser's own text, such as "Missing value after '--step'.".
        problem = parser.errorText();
        if (problem.endsWith(QLatin1Char('.')))
            problem.chop(1);
        if (!problem.isEmpty())
            problem[0] = problem[0].toLower();
    }
    return problem + QStringLiteral("; see '%1 --help'").arg(program);
}

int AnswerOnStandardOutput(const QString& text, const QString& program) {
    if (const auto failure = WriteStandardOutput(text.toLocal8Bit())) {
        std::fprintf(stderr, "%s: cannot write standard output: %s\n", qPrintable(program),
                     qPrintable(*failure));
        return 1;
    }
    return 0;
}

} // namespace kurvano
