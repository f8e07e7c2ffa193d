#pragma once
// A named pipe for tests that a reader refuses it before it reads. Opening a
// pipe for reading waits for a writer, and reading it waits for data; should
// the reader under test wait, the pipe is given a writer that at once goes
// away after a while, so that the reader sees an empty file and its test
// fails on what it tells, instead of hanging.

#include <QByteArray>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace kurvano::testing {

class NamedPipe {
public:
    // Makes the pipe at path; Made() tells whether that worked.
    explicit NamedPipe(const QString& path) : name_(path.toLocal8Bit()) {
        made_ = ::mkfifo(name_.constData(), 0600) == 0;
        if (made_)
            watch_ = std::thread([this] { Watch(); });
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;
    ~NamedPipe() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        woken_.notify_all();
        if (watch_.joinable())
            watch_.join();
        if (made_)
            ::unlink(name_.constData());
    }

    bool Made() const { return made_; }

private:
    void Watch() {
        std::unique_lock lock(mutex_);
        // Far longer than any refusal takes: this only turns a hang into an
        // answer.
        while (!woken_.wait_for(lock, std::chrono::seconds(20), [this] { return done_; })) {
            // A writer that comes and goes ends a read that waits for one.
            const int writer = ::open(name_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0)
                ::close(writer);
        }
    }

    QByteArray name_;
    bool made_ = false;
    std::mutex mutex_;
    std::condition_variable woken_;
    bool done_ = false;
    std::thread watch_;
};

} // namespace kurvano::testing
