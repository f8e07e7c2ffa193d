// The default error handler: a failure inside an event handler is shown,
// titled with the application title, and the event loop goes on. And the
// application-wide settings.
#include "widgets/Application.h"
#include "widgets/ProgramIcon.h"

#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace kurvano {
namespace {

// Exceptions that leave event handlers must reach the error reporter while the event loop runs on.
// The tests queue throwing timers, run the loop until a later timer calls exit, then look at what
// was reported. One Application serves the whole suite, so its title and reporter are shared
// state, and a test that replaces the reporter has to reset it at its end.
class ApplicationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A platform already set in the environment wins. The choice has to come before the
        // application is constructed, which is when Qt reads it.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt's application classes keep references to argc and argv, so these are static to
        // outlive this function.
        static int argc = 1;
        static char name[] = "application_test";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<Application>(argc, argv);
        Application::SetTitle(QStringLiteral("Kurvano!"));
    }
    static void TearDownTestSuite() { app.reset(); }

    static inline std::unique_ptr<Application> app;
};

TEST_F(ApplicationTest, AFailureInAHandlerIsReportedAndTheLoopGoesOn) {
    QStringList reported;
    app->SetErrorReporter([&](const QString& message) { reported << message; });
    bool laterEventRan = false;
    QTimer::singleShot(0, app.get(), [] { throw std::runtime_error("Division by zero"); });
    // An int carries no message, so for this failure the test asks only for some non-empty text.
    QTimer::singleShot(0, app.get(), [] { throw 42; });
    // Due after both throwing timers. The exit code 7 shows that the loop ended here and not
    // through an exception.
    QTimer::singleShot(10, app.get(), [&] {
        laterEventRan = true;
        QCoreApplication::exit(7);
    });
    EXPECT_EQ(QCoreApplication::exec(), 7);
    EXPECT_TRUE(laterEventRan);
    ASSERT_EQ(reported.size(), 2);
    EXPECT_EQ(reported[0], QStringLiteral("Division by zero"));
    EXPECT_FALSE(reported[1].isEmpty());
    app->SetErrorReporter(nullptr);
}

TEST_F(ApplicationTest, TheDefaultReportIsAMessageBoxTitledWithTheTitle) {
    QString title;
    QString text;
    // Closes the message box as soon as it is up.
    QTimer poll;
    // The message box runs a nested event loop in which timers still fire, so polling can reach
    // it.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        }
    });
    poll.start(10);
    QTimer::singleShot(0, app.get(), [] { throw std::runtime_error("Out of range"); });
    // Ends the loop even if no box came up; the empty strings then fail the comparisons.
    QTimer::singleShot(50, app.get(), [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    EXPECT_EQ(title, QStringLiteral("Kurvano!"));
    EXPECT_EQ(text, QStringLiteral("Out of range"));
}

TEST_F(ApplicationTest, TheSetUpGivesTheProgramItsNameIconAndEveryPointerMove) {
    // The X11 platform turns the compression of pointer moves on when the
    // application starts.
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, true);
    SetUpApplication();
    EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_CompressHighFrequencyEvents));
    EXPECT_EQ(Application::Title(), QStringLiteral("Kurvano!"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("kurvano"));
    EXPECT_FALSE(QCoreApplication::applicationVersion().isEmpty());
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("org.example.kurvano"));
    const QImage installed = QApplication::windowIcon().pixmap(32, 32).toImage();
    // Images of different formats never compare equal, so both are converted first.
    EXPECT_EQ(installed.convertToFormat(QImage::Format_ARGB32),
              ProgramIconPixmap().toImage().convertToFormat(QImage::Format_ARGB32));
}

} // namespace
} // namespace kurvano
