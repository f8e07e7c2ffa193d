#include "widgets/Application.h"

#include "ProgramInfo.h"
#include "widgets/Accessibility.h"
#include "widgets/ProgramIcon.h"

#include <QMessageBox>
#include <QPointer>
#include <exception>
#include <utility>

namespace kurvano {

namespace {

QString& TitleStore() {
    static QString title;
    return title;
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

QString Application::Title() {
    return TitleStore();
}

// Kept apart from Qt's application display name, which the toolkit would
// append to every window caption.
void Application::SetTitle(const QString& title) {
    TitleStore() = title;
}

void Application::SetErrorReporter(ErrorReporter reporter) {
    reporter_ = std::move(reporter);
}

// The window that was active gets the focus back afterwards, as after any
// modal window of the program.
void Application::ShowErrorMessage(const QString& message) {
    const QPointer<QWidget> previous = activeWindow();
    QMessageBox box(QMessageBox::Critical, Title(), message, QMessageBox::Ok, previous);
    box.exec();
    if (previous != nullptr && previous->isVisible())
        previous->activateWindow();
}

void Application::Report(const QString& message) {
    if (reporter_)
        reporter_(message);
    else
        ShowErrorMessage(message);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        Report(QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        Report(QStringLiteral("Unknown failure in an event handler."));
    }
    return false;
}

void SetUpApplication() {
    QCoreApplication::setApplicationName(QString::fromLatin1(program_info::Name));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(program_info::Version));
    Application::SetTitle(QString::fromLatin1(program_info::Title));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(program_info::DesktopFileName));
    QApplication::setWindowIcon(ProgramIcon());
    // A drag redraws on every pointer move, so every move is to reach the
    // plot. The X11 platform drops moves that queue up behind a busy GUI
    // thread unless this is off, and it turns it on when the application
    // starts.
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    // The program's own controls describe themselves to screen readers.
    InstallAccessibleFactory();
}

} // namespace kurvano
