#include "ProgramArguments.h"

#include "ProgramInfo.h"

namespace kurvano {

namespace {

const QString Program = QStringLiteral("kurvano");

ProgramArguments Answer(ProgramAction action, QString error = {}) {
    return {action, std::move(error)};
}

} // namespace

ProgramArguments ParseProgramArguments(const QStringList& args) {
    QCommandLineParser parser;
    AddOptions(parser, ProgramOptions);
    const bool parsed = parser.parse(QStringList{Program} + args);
    // Before Qt has taken its options out, they are unknown options here;
    // any other fault (such as "--version=2") is refused at once.
    if (!parsed && parser.unknownOptionNames().isEmpty())
        return Answer(ProgramAction::Refuse, ParseErrorMessage(parser, args, Program));
    if (parser.isSet(QStringLiteral("help")))
        return Answer(ProgramAction::ShowHelp);
    if (parser.isSet(QStringLiteral("version")))
        return Answer(ProgramAction::ShowVersion);
    if (!parsed)
        return Answer(ProgramAction::Refuse, ParseErrorMessage(parser, args, Program));
    if (!parser.positionalArguments().isEmpty()) {
        return Answer(ProgramAction::Refuse,
                      QStringLiteral("unexpected argument '%1'; see 'kurvano --help'")
                          .arg(parser.positionalArguments().first()));
    }
    return Answer(ProgramAction::Run);
}

QString ProgramHelp() {
    return QStringLiteral(
               "Usage: kurvano [OPTION]...\n"
               "Kurvano! teaches polynomial interpolation: place one to ten vertices on the\n"
               "plot and it draws the one polynomial through them, by Lagrange's formula or\n"
               "by Neville's scheme, redrawn while a vertex is dragged.\n"
               "\n") +
           OptionsHelp(ProgramOptions) +
           QStringLiteral("\n"
                          "Qt's own options, such as -platform NAME, apply as well.\n"
                          "The keys and mouse gestures: man kurvano, or Help in the window.\n");
}

QString ProgramVersion() {
    return QStringLiteral("kurvano %1\n").arg(QLatin1String(program_info::Version));
}

} // namespace kurvano
