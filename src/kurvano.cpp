// The program entry: the command line, the application and its settings, the
// main window and the hidden help window, and the event loop until the main
// window closes.

#include "ProgramArguments.h"
#include "help/TForm2.h"
#include "io/FileName.h"
#include "main/ProgramEngine.h"
#include "main/TForm1.h"
#include "main/VertexFileActions.h"
#include "system/DisplayCheck.h"
#include "system/FileSizeLimit.h"
#include "system/RuntimeDirNotice.h"
#include "system/TerminationRequest.h"
#include "system/UtcTimeOfDayClock.h"
#include "translations/Translations.h"
#include "widgets/Application.h"

#include <QCoreApplication>
#include <QObject>
#include <QStringList>
#include <cstdio>
#include <string>

namespace {

using namespace kurvano;

void PrintError(const QString& message) {
    std::fprintf(stderr, "kurvano: %s\n", FileNameBytes(message).constData());
}

// A command line refused before the application object exists: the
// translations take an application object, so one that needs no display is
// made for the message, and the arguments are read once more to word it in
// the user's language.
int RefuseEarly(int& argc, char** argv, const QStringList& arguments, const std::string& first) {
    const QCoreApplication core(argc, argv);
    InstallTranslations();
    const Result<ProgramArguments> worded = ParseProgramArguments(arguments);
    PrintError(MessageText(worded.Ok() ? first : worded.Error()));
    return 2;
}

// --zoom scales the whole window as the toolkit's scale factor does, on top
// of a factor the environment sets already.
void ApplyZoom(int zoom) {
    if (zoom == 1)
        return;
    bool set = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
    const double scaled = set && factor > 0 ? factor * zoom : zoom;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scaled));
}

} // namespace

int main(int argc, char** argv) {
    IgnoreFileSizeSignal();
    // Help, version and a bad command line are answered before the
    // application object exists, so that they need no display.
    const QStringList ours = WithoutToolkitOptions(ArgumentsAfterTheName(argc, argv));
    const Result<ProgramArguments> early = ParseProgramArguments(ours);
    if (!early.Ok())
        return RefuseEarly(argc, argv, ours, early.Error());
    if (early.Value().Action != ProgramAction::Run) {
        // In the user's language, which takes an application object; this
        // one needs no display.
        const QCoreApplication core(argc, argv);
        InstallTranslations();
        const bool help = early.Value().Action == ProgramAction::ShowHelp;
        return AnswerOnStandardOutput(help ? ProgramHelp() : ProgramVersion(),
                                      QStringLiteral("kurvano"));
    }
    ApplyZoom(early.Value().Zoom);

    IgnoreRuntimeDirNotice();
    // The application takes Qt's own options out of the arguments; what
    // remains must be ours (the arguments are read again from argv, which
    // keeps a file name's bytes).
    Application app(argc, argv);
    // What the program says from here on is in the user's language.
    InstallTranslations();
    const Result<ProgramArguments> parsed =
        ParseProgramArguments(ArgumentsAfterTheName(argc, argv));
    if (!parsed.Ok()) {
        PrintError(MessageText(parsed.Error()));
        return 2;
    }
    // Where nothing can be drawn, say so instead of failing in the first paint.
    if (const Status screen = CheckPrimaryScreen(); !screen.Ok()) {
        PrintError(
            QCoreApplication::translate("kurvano::Program", "cannot draw on this display: %1")
                .arg(QString::fromStdString(screen.Error())));
        return 1;
    }
    SetUpApplication();

    const UtcTimeOfDayClock clock;
    EngineState& engine = ProgramEngine();
    TForm1 form1(engine, clock);
    TForm2 form2(engine.Plot, engine.Newton);
    form1.SetHelpWindow(&form2);
    if (const QString& file = parsed.Value().VertexFile; !file.isEmpty())
        form1.Files().StartWith(file);

    // Closing the main window (Exit, Esc, the close box, Alt+F4) ends the run.
    QObject::connect(&form1, &QDialog::finished, &app, &QCoreApplication::quit);
    // A request from outside (SIGTERM, SIGINT) ends the run as Exit does, but
    // without the question about unsaved changes: nobody may be there to
    // answer it, and the request would come again as a kill.
    const TerminationRequest termination([&form1] { form1.CloseWithoutAsking(); });
    form1.show();
    return Application::exec();
}
