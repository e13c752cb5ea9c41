#include "process/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

namespace support {
namespace {

std::vector<char*> wordsOf(std::vector<std::string>& strings) {
    std::vector<char*> words;
    for (std::string& word : strings) words.push_back(word.data());
    words.push_back(nullptr);
    return words;
}

/// Runs in the child of a process that may have threads, so it allocates nothing. It closes what the parent's other
/// threads opened without close-on-exec, since a pipe's reader waits for every holder of its other end.
[[noreturn]] void become(char* const* command, char* const* environment, bool ownGroup, pid_t parent, int output) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() == parent && (!ownGroup || setpgid(0, 0) == 0) && dup2(output, STDOUT_FILENO) >= 0 &&
        dup2(output, STDERR_FILENO) >= 0 && close_range(STDERR_FILENO + 1, ~0U, 0) == 0) {
        execvpe(command[0], command, environment);
    }
    _exit(127);
}

/// Whether the file has something to read, or has ended, by the deadline.
bool readyBy(int file, ChildProcess::Clock::time_point deadline) {
    pollfd watched{.fd = file, .events = POLLIN};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - ChildProcess::Clock::now()).count();
        const int ready = poll(&watched, 1, static_cast<int>(std::clamp<decltype(left)>(left, 0, INT_MAX)));
        if (ready > 0) return true;
        if ((ready < 0 && errno != EINTR) || left <= 0) return false;
    }
}

int openProcessFile(pid_t pid) {
    return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
}

ProcessFileOpener processFileOpener = openProcessFile;

// How often a child's end is looked for when the kernel cannot watch it.
constexpr std::chrono::milliseconds kLook{10};

/// Whether the child has ended by the deadline, looked for every few milliseconds. It stays a zombie for wait().
bool seenEndingBy(pid_t pid, ChildProcess::Clock::time_point deadline) {
    for (;;) {
        siginfo_t ended{};
        if (waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 && errno != EINTR) {
            return true;  // No such child any more.
        }
        if (ended.si_pid == pid) return true;
        const auto left = deadline - ChildProcess::Clock::now();
        if (left <= ChildProcess::Clock::duration::zero()) return false;
        std::this_thread::sleep_for(std::min<ChildProcess::Clock::duration>(left, kLook));
    }
}

}  // namespace

ProcessFileOpener openProcessFilesWith(ProcessFileOpener opener) {
    return std::exchange(processFileOpener, opener);
}

ChildProcess::ChildProcess(std::vector<std::string> command, const ChildStart& start)
    : name_(command.front()), ownGroup_(start.ownGroup) {
    const std::vector<char*> words = wordsOf(command);
    std::vector<std::string> environment = start.environment.value_or(std::vector<std::string>{});
    const std::vector<char*> variables = wordsOf(environment);

    const pid_t parent = getpid();
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (pid_ = fork()) < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot start " + command.front());
    }
    if (pid_ == 0) become(words.data(), start.environment ? variables.data() : environ, ownGroup_, parent, ends[1]);
    if (ownGroup_) setpgid(pid_, pid_);  // As the child does too, so that the group exists before either goes on.
    close(ends[1]);
    output_ = ends[0];
}

ChildProcess::~ChildProcess() {
    signal(SIGKILL);
    reap();
    close(output_);
}

/// Adds the next block of output to what is pending; false at the end.
bool ChildProcess::readBlock() {
    char block[64 * 1024];
    const ssize_t count = TEMP_FAILURE_RETRY(read(output_, block, sizeof block));
    if (count <= 0) return false;
    pending_.append(block, static_cast<size_t>(count));
    return true;
}

std::string ChildProcess::readLine() {
    size_t searched = 0;
    size_t end = pending_.find('\n');
    while (end == pending_.npos && !ended_) {
        searched = pending_.size();
        ended_ = !readBlock();
        end = pending_.find('\n', searched);
    }
    std::string line = pending_.substr(0, end);
    pending_.erase(0, end == pending_.npos ? end : end + 1);
    return line;
}

std::string ChildProcess::readToEnd() {
    while (!ended_) ended_ = !readBlock();
    return std::exchange(pending_, {});
}

std::string ChildProcess::readToEnd(Clock::time_point deadline) {
    while (!ended_ && readyBy(output_, deadline)) ended_ = !readBlock();
    return std::exchange(pending_, {});
}

bool ChildProcess::endsBy(Clock::time_point deadline) const {
    if (pid_ <= 0) return true;
    const int process = processFileOpener(pid_);
    // A kernel older than the call, or a sandbox that refuses it.
    if (process < 0) return seenEndingBy(pid_, deadline);
    const bool ended = readyBy(process, deadline);
    close(process);
    return ended;
}

void ChildProcess::signal(int number) {
    if (pid_ > 0) kill(ownGroup_ ? -pid_ : pid_, number);
}

void ChildProcess::reap() {
    if (pid_ > 0 && TEMP_FAILURE_RETRY(waitpid(pid_, &status_, 0)) < 0) waitError_ = errno;
    pid_ = 0;
}

int ChildProcess::wait() {
    reap();
    if (waitError_ != 0) {
        throw std::system_error(waitError_, std::generic_category(), "cannot learn how " + name_ + " ended");
    }
    return WIFSIGNALED(status_) ? 128 + WTERMSIG(status_) : WEXITSTATUS(status_);
}

std::string run(std::vector<std::string> command, const ChildStart& start) {
    ChildProcess child(command, start);
    std::string output = child.readToEnd();
    if (child.wait() != 0) throw std::runtime_error(command.front() + " failed: " + output);
    return output;
}

}  // namespace support
