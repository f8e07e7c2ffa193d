/*
 * Wraps event delivery so that an exception from a handler becomes an error report instead of
 * unwinding through the event loop.
 */
#include "platform/Application.h"

#include <QMessageBox>
#include <exception>
#include <utility>

namespace kurvano {

namespace {

// Built on first use, so it does not depend on the order of static initialisation.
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

void Application::ShowErrorMessage(const QString& message) {
    // exec() runs a nested event loop, so events keep passing through notify() while the box is
    // open.
    QMessageBox box(QMessageBox::Critical, Title(), message, QMessageBox::Ok, activeWindow());
    box.exec();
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
    // Reached only after a caught exception: the event counts as not handled.
    return false;
}

} // namespace kurvano
