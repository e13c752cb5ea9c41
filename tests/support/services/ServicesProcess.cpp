#include "services/ServicesProcess.h"

#include <SQLiteCpp/Database.h>

#include <csignal>
#include <iostream>
#include <stdexcept>
#include <utility>

namespace support {

ServicesProcess::ServicesProcess(Options options) : options_(std::move(options)) {
    if (options_.dataDirectory.empty()) options_.dataDirectory = scratch_.path();
    start();
}

ServicesProcess::~ServicesProcess() {
    kill();
}

void ServicesProcess::start() {
    child_.emplace(std::vector<std::string>{QUORLIX_SERVICES_PROGRAM, "--data", dataDirectory(), "--port",
                                            std::to_string(port())});
    const std::string firstLine = child_->readLine();
    if (!firstLine.starts_with("https://")) {
        const std::string message = firstLine + child_->readToEnd();
        const int status = child_->wait();
        child_.reset();
        throw std::runtime_error("exit " + std::to_string(status) + ": " + message);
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

/// Passes on whatever else the service wrote, such as a sanitizer's report.
void ServicesProcess::end(int signal) {
    if (!child_) return;
    child_->signal(signal);
    std::cerr << child_->readToEnd();
    child_->wait();
    child_.reset();
}

int accountsIn(const std::filesystem::path& dataDirectory) {
    SQLite::Database database((dataDirectory / "accounts.db").string(), SQLite::OPEN_READONLY);
    return database.execAndGet("SELECT COUNT(*) FROM accounts").getInt();
}

}  // namespace support
