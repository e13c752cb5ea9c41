#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace support {

/// A program running as a child, with its standard output and error on one pipe.
/// It is killed when this object goes, and when the thread that started it does.
class ChildProcess {
public:
    /// The first word is looked up in PATH.
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t pid() const { return pid_; }
    /// Blocks for the next line; empty at the end of the output.
    std::string readLine() { return readUntil('\n'); }
    /// Blocks until the program and its own children have closed their output.
    std::string readToEnd() { return readUntil('\0'); }

    void signal(int number);
    /// Blocks until the end. Answers as a shell does: the exit code, or 128 plus the fatal signal.
    int wait();

private:
    std::string readUntil(char last);

    pid_t pid_ = 0;
    int output_ = -1;
    int status_ = 0;
};

/// Runs a command to its end and gives its output. Throws when it fails.
std::string run(std::vector<std::string> command);

}  // namespace support
