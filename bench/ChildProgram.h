#pragma once
// A program started by the painted drag benchmark: its process, its CPU
// time so far, what it printed and how it ended.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace kurvano::bench {

// The CPU time (user and system, all threads) a process has used so far, in
// nanoseconds, from its CPU-time clock; nothing once the process is gone.
// The same sum as utime + stime of /proc/PID/stat, to the nanosecond rather
// than to the clock tick.
std::optional<std::int64_t> ProcessCpuNanoseconds(pid_t pid);

class ChildProgram {
public:
    // Starts the program with its arguments on the xcb platform, its
    // standard output into a pipe; throws std::runtime_error when it cannot.
    explicit ChildProgram(const std::vector<std::string>& command);
    // A program still running is killed.
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    pid_t Pid() const { return pid_; }

    // Waits up to the timeout for the program to end, reading what it
    // prints; its exit status, or nothing if it did not end (it is then
    // killed) or ended by a signal.
    std::optional<int> WaitForEnd(std::chrono::milliseconds timeout);
    const std::string& Output() const { return output_; }

private:
    void ReadOutput();

    pid_t pid_ = 0;
    int output_fd_ = -1;
    std::string output_;
};

} // namespace kurvano::bench
