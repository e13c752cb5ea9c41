#include "services/ServicesProcess.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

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

StoredAccount accountIn(const std::filesystem::path& dataDirectory, const std::string& uid) {
    SQLite::Database database((dataDirectory / "accounts.db").string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(database, R"(
        SELECT game_level, coins, gems, hammers, EXISTS (SELECT * FROM invitations WHERE invitee = id)
        FROM accounts WHERE id = ?)");
    query.bind(1, std::stoi(uid));
    if (!query.executeStep()) throw std::runtime_error("the services hold no account " + uid);
    const auto column = [&](int index) { return query.getColumn(index).getInt(); };
    return {.gameLevel = column(0),
            .coins = column(1),
            .gems = column(2),
            .hammers = column(3),
            .enteredACode = column(4) != 0};
}

}  // namespace support
