// The program entry: the command line, the application and its settings, the
// main window and the hidden help window, and the event loop until the main
// window closes.

#include "ProgramArguments.h"
#include "classroom/ClassroomShare.h"
#include "help/TForm2.h"
#include "io/FileName.h"
#include "main/MainLayout.h"
#include "main/ProgramEngine.h"
#include "main/RecoveryFile.h"
#include "main/ShareActions.h"
#include "main/TForm1.h"
#include "main/VertexFileActions.h"
#include "picture/PlotWidget.h"
#include "system/DisplayCheck.h"
#include "system/FileSizeLimit.h"
#include "system/RuntimeDirNotice.h"
#include "system/TerminationRequest.h"
#include "system/UtcTimeOfDayClock.h"
#include "translations/Translations.h"
#include "widgets/Application.h"
#include "working/WorkingWindow.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QSessionManager>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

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

// The room the screen has for the window, in the toolkit's pixels at the
// scale factor the environment sets: a short-lived application object asks
// the platform, since the factor must be set before the program's own one
// exists. It reads a copy of the arguments, so that the program's own
// application object still finds Qt's options in them.
std::optional<QSize> ScreenRoom(int argc, char** argv) {
    std::vector<char*> copy(argv, argv + argc);
    copy.push_back(nullptr);
    int count = argc;
    const QGuiApplication probe(count, copy.data());
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return std::nullopt;
    return screen->availableGeometry().size();
}

// --zoom N shows the window at N, or at the largest factor below it that the
// screen holds, saying so; --zoom fit takes the largest the screen holds.
int FittingZoom(const ProgramArguments& run, int argc, char** argv) {
    if (run.Zoom == MinZoom)
        return MinZoom;
    IgnoreRuntimeDirNotice();
    const std::optional<QSize> room = ScreenRoom(argc, argv);
    if (!room)
        return run.Zoom;
    const QSize window(main_layout::ClientWidth, main_layout::ClientHeight);
    const int zoom = LargestZoomThatFits(run.Zoom, window, *room);
    if (zoom < run.Zoom && !run.ZoomToFit) {
        const QCoreApplication core(argc, argv);
        InstallTranslations();
        const QString line =
            QCoreApplication::translate("kurvano::ProgramHelp",
                                        "--zoom %1 does not fit the screen (%2 x %3); shown at "
                                        "--zoom %4")
                .arg(run.Zoom)
                .arg(room->width())
                .arg(room->height())
                .arg(zoom);
        std::fprintf(stderr, "kurvano: %s\n", qUtf8Printable(line));
    }
    return zoom;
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

// The desktop's session manager, as the window answers it.
class SessionManagerRequest final : public EndOfSessionRequest {
public:
    explicit SessionManagerRequest(QSessionManager& manager) : manager_(manager) {}
    bool AllowsInteraction() override { return manager_.allowsInteraction(); }
    void Cancel() override { manager_.cancel(); }

private:
    QSessionManager& manager_;
};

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
    ApplyZoom(FittingZoom(early.Value(), argc, argv));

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
    form1.Share().SetCommandLineAddress(parsed.Value().WebAddress);
    WorkingWindow working(form1.Session());
    form1.SetWorkingView(&working);
    working.SetPlot(&form1.PlotView());
    if (const QString& file = parsed.Value().VertexFile; !file.isEmpty())
        form1.Files().StartWith(file);

    // "Share with the class" (Ctrl+Shift+K, the window's menu beside the
    // plot, or --classroom at the start):
    // the classroom window and its server, which stops when that window or
    // the program closes.
    ClassroomShare classroom(form1.Session(), &form1,
                             ClassroomOptions{parsed.Value().ClassroomAddress,
                                              parsed.Value().ClassroomPort,
                                              parsed.Value().WebFolder});
    form1.SetOnSettledPlot([&classroom] { classroom.TeacherChanged(); });
    form1.SetOnShareWithClass([&classroom] { classroom.Start(); });

    // The unsaved work, kept on disk until a clean exit of the user's
    // choosing; whatever else ends the run leaves it for the next start.
    RecoveryFile recovery(StandardRecoveryFolder(), form1.Editor());
    bool keepWork = false;
    form1.Files().SetOnDiscard([&recovery] { recovery.Remove(); });

    // Closing the main window (Exit, Esc, Ctrl+Q, the close box, Alt+F4) ends
    // the run.
    QObject::connect(&form1, &QDialog::finished, &app, &QCoreApplication::quit);
    // The Working window goes with it, and opens again at the next start.
    QObject::connect(&form1, &QDialog::finished, &working, &QWidget::hide);
    // A request from outside (SIGTERM, SIGINT, SIGHUP) ends the run as Exit
    // does, but without the question about unsaved changes: nobody may be
    // there to answer it, and the request would come again as a kill. The
    // work stays in the recovery file.
    const TerminationRequest termination([&form1, &keepWork] {
        keepWork = true;
        form1.CloseWithoutAsking();
    });
    // A logout asks about unsaved work as Exit does, and Cancel cancels it;
    // where the session lets nobody be asked, the work stays in the recovery
    // file.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &form1,
                     [&form1, &keepWork](QSessionManager& manager) {
                         SessionManagerRequest request(manager);
                         if (form1.AnswerEndOfSession(request))
                             keepWork = true;
                     });
    form1.show();
    working.PlaceBeside(form1);
    working.RestoreOpen();
    // For the end-to-end tests: KURVANO_TEST_WINDOW_STATE=maximized or
    // fullscreen asks the window system for that state once the window is
    // up, as a title bar's button or a desktop's key would, and the window
    // is drawn anew a moment later, as after any change on it.
    if (const QString state = qEnvironmentVariable("KURVANO_TEST_WINDOW_STATE"); !state.isEmpty()) {
        QTimer::singleShot(200, &form1, [&form1, state] {
            if (state == QLatin1String("fullscreen"))
                form1.showFullScreen();
            else
                form1.showMaximized();
            QTimer::singleShot(300, &form1, [&form1, state] {
                form1.repaint();
                std::fprintf(stderr, "kurvano: test: %s requested, window drawn anew\n",
                             qUtf8Printable(state));
            });
        });
    }
    if (parsed.Value().Classroom)
        QTimer::singleShot(0, &form1, [&classroom] { classroom.Start(); });
    // Once the window is up: the work an earlier run left behind.
    QTimer::singleShot(0, &form1, [&form1, &recovery] { recovery.OfferLeftBehindWork(form1); });
    const int status = Application::exec();
    if (!keepWork)
        recovery.Remove();
    return status;
}
