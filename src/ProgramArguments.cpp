#include "ProgramArguments.h"

#include "ProgramInfo.h"

#include <QCoreApplication>

namespace kurvano {

namespace {

const QString Program = QStringLiteral("kurvano");

ProgramArguments Answer(ProgramAction action, QString error = {}) {
    return {action, std::move(error), {}};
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
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        return Answer(ProgramAction::Refuse,
                      QStringLiteral("unexpected argument '%1' after the vertex file; see "
                                     "'kurvano --help'")
                          .arg(files[1]));
    }
    ProgramArguments run = Answer(ProgramAction::Run);
    if (!files.isEmpty())
        run.VertexFile = files.first();
    return run;
}

QString ProgramHelp() {
    return QCoreApplication::translate(
               "kurvano::ProgramHelp",
               "Usage: kurvano [OPTION]... [FILE]\n"
               "Kurvano! teaches polynomial interpolation: place one to ten vertices on the\n"
               "plot and it draws the one polynomial through them, by Lagrange's formula or\n"
               "by Neville's scheme, redrawn while a vertex is dragged.\n"
               "With FILE, a vertex file (one X,Y a line; '#' starts a comment), the window\n"
               "starts with its vertices in place of the random start-up set.\n"
               "\n") +
           OptionsHelp(ProgramOptions) +
           QCoreApplication::translate(
               "kurvano::ProgramHelp",
               "\n"
               "Qt's own options, such as -platform NAME, apply as well.\n"
               "The keys and mouse gestures: man kurvano, or Help in the window.\n");
}

QString ProgramVersion() {
    return QStringLiteral("kurvano %1\n").arg(QLatin1String(program_info::Version));
}

} // namespace kurvano
