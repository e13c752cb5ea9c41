#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace support {

/// How a child starts, besides its command.
struct ChildStart {
    /// Its whole environment, as NAME=value; this process's own when not given.
    std::optional<std::vector<std::string>> environment;
    /// Leads a process group of its own, so that a signal reaches whatever it starts as well.
    bool ownGroup = false;
};

/// A program running as a child, with its standard output and error on one pipe.
/// It is killed when this object goes, and when the thread that started it does.
class ChildProcess {
public:
    using Clock = std::chrono::steady_clock;

    /// The first word is looked up in PATH.
    explicit ChildProcess(std::vector<std::string> command, const ChildStart& start = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t pid() const { return pid_; }
    /// Blocks for the next line; empty at the end of the output.
    std::string readLine();
    /// Blocks until the program and its own children have closed their output.
    std::string readToEnd();
    /// As readToEnd, but gives what came before the deadline if the output goes on past it (see outputEnded).
    std::string readToEnd(Clock::time_point deadline);
    bool outputEnded() const { return ended_; }
    /// Whether the program has ended by the deadline. Leaves it to wait(), so that its pid and group stay its own.
    bool endsBy(Clock::time_point deadline) const;

    /// Signals the program, or its whole group when it leads one.
    void signal(int number);
    /// Blocks until the end. Answers as a shell does: the exit code, or 128 plus the fatal signal. Throws when it
    /// cannot learn how the program ended, as when this process ignores SIGCHLD and the kernel reaps its children.
    int wait();

private:
    bool readBlock();
    void reap();

    std::string name_;
    pid_t pid_ = 0;
    bool ownGroup_ = false;
    int output_ = -1;
    int status_ = 0;
    int waitError_ = 0;
    std::string pending_;  // Read from the pipe, and not yet given.
    bool ended_ = false;
};

/// Opens a file that polls ready once the process ends, as the kernel's pidfd_open does, or gives -1 and sets errno.
using ProcessFileOpener = int (*)(pid_t);
/// Replaces the opener that endsBy uses, so that a test can stand for a kernel or a sandbox that refuses the call.
/// Gives the one that it replaced.
ProcessFileOpener openProcessFilesWith(ProcessFileOpener opener);

/// Runs a command to its end and gives its output. Throws when it fails, or when its end cannot be learnt.
std::string run(std::vector<std::string> command, const ChildStart& start = {});

}  // namespace support
