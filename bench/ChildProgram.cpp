/*
 * Forks and executes a program with its standard output in a pipe, gathers what it prints and
 * reaps it. WaitForEnd alternates between checking for the exit and draining the pipe, so Output
 * stays empty until it has been called. A positive process id marks a child still to be reaped,
 * and the destructor acts on that.
 */
#include "ChildProgram.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kurvano::bench {

std::optional<std::int64_t> ProcessCpuNanoseconds(pid_t pid) {
    clockid_t clock = 0;
    timespec now{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &now) != 0)
        return std::nullopt;
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

ChildProgram::ChildProgram(const std::vector<std::string>& command) {
    if (command.empty())
        throw std::runtime_error("no program to start");
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        throw std::runtime_error("cannot start " + command.front());
    }
    if (pid_ == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execv(argv[0], argv.data());
        // Reached only when execv fails. The parent's constructor does not learn of it, so the
        // failure shows up as exit status 127.
        _exit(127);
    }
    close(pipeEnds[1]);
    output_fd_ = pipeEnds[0];
    // An empty pipe ends ReadOutput at once instead of holding WaitForEnd past its timeout.
    fcntl(output_fd_, F_SETFL, O_NONBLOCK);
}

ChildProgram::~ChildProgram() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (output_fd_ >= 0)
        close(output_fd_);
}

void ChildProgram::ReadOutput() {
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(output_fd_, buffer, sizeof buffer);
        if (got <= 0)
            return;
        output_.append(buffer, static_cast<std::size_t>(got));
    }
}

std::optional<int> ChildProgram::WaitForEnd(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(pid_, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < deadline) {
        // Drained on each pass, since a child writing to a full pipe blocks and would not end.
        ReadOutput();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ReadOutput();
    if (ended != pid_)
        return std::nullopt; // the destructor kills it
    // Reaped, so the number may be reused; zero keeps the destructor from killing another process.
    pid_ = 0;
    if (!WIFEXITED(status))
        return std::nullopt;
    return WEXITSTATUS(status);
}

} // namespace kurvano::bench
