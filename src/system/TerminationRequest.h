#pragma once
// A request to end the program from outside: SIGTERM (sent by a session that
// logs out, by a service manager, by `kill`), SIGINT (Ctrl+C in the terminal
// that started it) or SIGHUP (that terminal closed). By default each kills
// the process on the spot; here it is turned into an ordinary event, so that
// the program ends the way the window's own Exit does, with exit status 0 --
// but it is no end of the user's choosing, so the caller keeps unsaved work
// for the next start.

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace kurvano {

class TerminationRequest : public QObject {
    Q_OBJECT

public:
    // Calls onRequest on the GUI thread for every such signal from now on.
    // One instance at a time; needs the application object.
    explicit TerminationRequest(std::function<void()> onRequest);
    ~TerminationRequest() override;

private:
    void Receive();

    std::function<void()> onRequest_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace kurvano
