#include "services/ServicesProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace support {
namespace {

void require(bool succeeded, const char* what) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), what);
}

/// Reads up to `last` or the end of the stream.
std::string readUntil(int stream, char last) {
    std::string text;
    for (char c; TEMP_FAILURE_RETRY(read(stream, &c, 1)) == 1 && c != last;) text += c;
    return text;
}

/// Runs in the child of a process that may have threads, so it allocates nothing.
[[noreturn]] void becomeService(pid_t parent, int output, const char* directory, const char* port) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() == parent && dup2(output, STDOUT_FILENO) >= 0 && dup2(output, STDERR_FILENO) >= 0) {
        execl(QUORLIX_SERVICES_PROGRAM, QUORLIX_SERVICES_PROGRAM, "--data", directory, "--port", port, nullptr);
    }
    _exit(127);
}

}  // namespace

ServicesProcess::ServicesProcess(Options options) : options_(std::move(options)) {
    if (options_.dataDirectory.empty()) options_.dataDirectory = scratch_.path();
    start();
}

ServicesProcess::~ServicesProcess() {
    kill();
}

void ServicesProcess::start() {
    if (pid_ > 0) throw std::logic_error("the service is running already");
    const std::string port = std::to_string(options_.port);
    const pid_t parent = getpid();
    int ends[2];
    require(pipe2(ends, O_CLOEXEC) == 0, "pipe");
    pid_ = fork();
    require(pid_ >= 0, "fork");
    if (pid_ == 0) becomeService(parent, ends[1], dataDirectory().c_str(), port.c_str());
    close(ends[1]);
    output_ = ends[0];

    const std::string firstLine = readUntil(output_, '\n');
    if (!firstLine.starts_with("https://")) {
        const std::string message = firstLine + readUntil(output_, '\0');
        const int status = end(0);
        throw std::runtime_error("exit " + std::to_string(WEXITSTATUS(status)) + ": " + message);
    }
    origin_ = firstLine;
    options_.port = std::stoi(origin_.substr(origin_.rfind(':') + 1));
}

void ServicesProcess::stop() {
    end(SIGTERM);
}

void ServicesProcess::kill() {
    end(SIGKILL);
}

/// Passes on whatever else the service wrote, such as a sanitizer's report, and returns its wait status.
int ServicesProcess::end(int signal) {
    if (pid_ <= 0) return 0;
    ::kill(pid_, signal);
    std::cerr << readUntil(output_, '\0');
    close(output_);
    int status = 0;
    TEMP_FAILURE_RETRY(waitpid(pid_, &status, 0));
    pid_ = 0;
    return status;
}

}  // namespace support
