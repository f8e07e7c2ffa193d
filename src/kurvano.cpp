// The program entry: the command line, the application and its settings, the
// main window and the hidden help window, and the event loop until the main
// window closes.

#include "ProgramArguments.h"
#include "help/TForm2.h"
#include "main/EngineState.h"
#include "main/TForm1.h"
#include "main/VertexFileActions.h"
#include "system/DisplayCheck.h"
#include "system/RuntimeDirNotice.h"
#include "system/UtcTimeOfDayClock.h"
#include "widgets/Application.h"

#include <QObject>
#include <cstdio>

namespace {

using namespace kurvano;

QStringList ArgumentsAfterTheName(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

} // namespace

int main(int argc, char** argv) {
    // Help and version are answered before the application object exists,
    // so that they need no display.
    const ProgramArguments early = ParseProgramArguments(ArgumentsAfterTheName(argc, argv));
    if (early.Action == ProgramAction::ShowHelp)
        return AnswerOnStandardOutput(ProgramHelp(), QStringLiteral("kurvano"));
    if (early.Action == ProgramAction::ShowVersion)
        return AnswerOnStandardOutput(ProgramVersion(), QStringLiteral("kurvano"));

    IgnoreRuntimeDirNotice();
    // The application takes Qt's own options out of the arguments; what
    // remains must be ours.
    Application app(argc, argv);
    const ProgramArguments parsed = ParseProgramArguments(QCoreApplication::arguments().mid(1));
    if (parsed.Action != ProgramAction::Run) {
        std::fprintf(stderr, "kurvano: %s\n", qPrintable(parsed.Error));
        return 2;
    }
    // Where nothing can be drawn, say so instead of failing in the first paint.
    if (!CanPaintOnDisplay()) {
        std::fputs("kurvano: cannot draw on this display: the toolkit has no pixel format for it "
                   "(8-bit colour-mapped displays are not supported)\n",
                   stderr);
        return 1;
    }
    SetUpApplication();

    const UtcTimeOfDayClock clock;
    EngineState& engine = ProgramEngine();
    TForm1 form1(engine, clock);
    TForm2 form2(engine.Plot, engine.Newton);
    form1.SetHelpWindow(&form2);
    if (!parsed.VertexFile.isEmpty())
        form1.Files().StartWith(parsed.VertexFile);

    // Closing the main window (Exit, Esc, the close box, Alt+F4) ends the run.
    QObject::connect(&form1, &QDialog::finished, &app, &QCoreApplication::quit);
    form1.show();
    return Application::exec();
}
