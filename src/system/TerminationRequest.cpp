/*
 * Carries a signal from its handler to the GUI thread through a pipe: the handler writes a byte,
 * the notifier wakes the event loop, and Receive calls the callback. The pipe is file-wide because
 * a signal handler has no object to work with.
 */
#include "system/TerminationRequest.h"

#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace kurvano {

namespace {

// The signal handler may only write a byte into a pipe; the GUI thread reads
// it through the event loop.
int signalPipe[2] = {-1, -1};

void WriteSignalByte(int) {
    const char byte = 1;
    // The pipe does not block. If it is full, the write is dropped, but unread bytes already
    // announce a request.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

} // namespace

TerminationRequest::TerminationRequest(std::function<void()> onRequest)
    : onRequest_(std::move(onRequest)) {
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationRequest::Receive);
    struct sigaction action {};
    // Installed after the pipe is open, so the handler has a valid descriptor to write to.
    action.sa_handler = WriteSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

TerminationRequest::~TerminationRequest() {
    // Handlers go before the pipe does, so none writes to a closed descriptor.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
    if (signalPipe[0] >= 0) {
        delete notifier_;
        ::close(signalPipe[0]);
        ::close(signalPipe[1]);
        signalPipe[0] = signalPipe[1] = -1;
    }
}

void TerminationRequest::Receive() {
    char bytes[16];
    // Empties the pipe, so signals that piled up lead to one call.
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    if (onRequest_)
        onRequest_();
}

} // namespace kurvano
