#include "process/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <system_error>

namespace support {
namespace {

/// Runs in the child of a process that may have threads, so it allocates nothing. It closes what the parent's other
/// threads opened without close-on-exec, since a pipe's reader waits for every holder of its other end.
[[noreturn]] void become(char* const* command, pid_t parent, int output) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() == parent && dup2(output, STDOUT_FILENO) >= 0 && dup2(output, STDERR_FILENO) >= 0 &&
        close_range(STDERR_FILENO + 1, ~0U, 0) == 0) {
        execvp(command[0], command);
    }
    _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command) {
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    const pid_t parent = getpid();
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (pid_ = fork()) < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot start " + command.front());
    }
    if (pid_ == 0) become(words.data(), parent, ends[1]);
    close(ends[1]);
    output_ = ends[0];
}

ChildProcess::~ChildProcess() {
    signal(SIGKILL);
    wait();
    close(output_);
}

std::string ChildProcess::readUntil(char last) {
    std::string text;
    for (char c; TEMP_FAILURE_RETRY(read(output_, &c, 1)) == 1 && c != last;) text += c;
    return text;
}

void ChildProcess::signal(int number) {
    if (pid_ > 0) kill(pid_, number);
}

int ChildProcess::wait() {
    if (pid_ > 0) TEMP_FAILURE_RETRY(waitpid(pid_, &status_, 0));
    pid_ = 0;
    return WIFSIGNALED(status_) ? 128 + WTERMSIG(status_) : WEXITSTATUS(status_);
}

std::string run(std::vector<std::string> command) {
    ChildProcess child(command);
    std::string output = child.readToEnd();
    if (child.wait() != 0) throw std::runtime_error(command.front() + " failed: " + output);
    return output;
}

}  // namespace support
