#pragma once
// The application object with the program's default error handler: a failure
// raised inside any event handler is shown in a message box titled with the
// application title, and the event loop goes on.

#include <QApplication>
#include <functional>

namespace kurvano {

class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    // The title that names the program and titles its error messages.
    static QString Title();
    static void SetTitle(const QString& title);

    // How a failure is shown; the default is ShowErrorMessage.
    using ErrorReporter = std::function<void(const QString& message)>;
    void SetErrorReporter(ErrorReporter reporter);

    // A modal message box with the message, titled with Title().
    static void ShowErrorMessage(const QString& message);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void Report(const QString& message);

    ErrorReporter reporter_;
};

// The application-wide settings, made once after the application object
// exists and before the first window: the program's name, title and version,
// its icon for every window and the taskbar entry, every pointer move
// delivered as it comes, and the accessible factory of its own controls.
void SetUpApplication();

} // namespace kurvano
