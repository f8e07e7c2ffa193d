#pragma once
// A named pipe for tests that a reader refuses it before it reads. Opening a
// pipe for reading waits for a writer, and reading it waits for data; should
// the reader under test wait, after a while the pipe loses the writer it was
// fed by and is given one that at once goes away, so that the reader comes to
// the pipe's end and its test fails on what it tells, instead of hanging.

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
        if (writer_ >= 0)
            ::close(writer_);
        if (made_)
            ::unlink(name_.constData());
    }

    bool Made() const { return made_; }

    // Writes bytes into the pipe and stays its writer, so that a reader
    // would find them and then wait for more.
    bool Feed(const QByteArray& bytes) {
        std::lock_guard lock(mutex_);
        if (writer_ < 0)
            writer_ = ::open(name_.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        return writer_ >= 0 && ::write(writer_, bytes.constData(), std::size_t(bytes.size())) ==
                                   ssize_t(bytes.size());
    }

    // What is still in the pipe of what it was fed.
    QByteArray Unread() {
        std::lock_guard lock(mutex_);
        QByteArray left;
        char buffer[256];
        ssize_t count = 0;
        while (writer_ >= 0 && (count = ::read(writer_, buffer, sizeof buffer)) > 0)
            left.append(buffer, count);
        return left;
    }

private:
    void Watch() {
        std::unique_lock lock(mutex_);
        // Far longer than any refusal takes: this only turns a hang into an
        // answer.
        while (!woken_.wait_for(lock, std::chrono::seconds(20), [this] { return done_; })) {
            // Without a writer a waiting read ends, and a writer that comes
            // and goes ends an open that waits for one.
            if (writer_ >= 0) {
                ::close(writer_);
                writer_ = -1;
            }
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
    int writer_ = -1;
    std::thread watch_;
};

} // namespace kurvano::testing
