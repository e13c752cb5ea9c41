/*
 * Runs the services as a child process and reads the SQLite file in their data folder directly.
 * start() launches the program and takes its address from the first line it prints; stop() and
 * kill() both go through end(), which leaves child_ empty. The free functions need only the data
 * folder, and open accounts.db afresh on each call, read-only except in forgetActionKeys().
 */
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
        // The rest of the output is read before the wait, since a child blocked on a full pipe
        // would never end.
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
    // The destructor kills unconditionally, so a service that has already been stopped must be
    // accepted here.
    if (!child_) return;
    child_->signal(signal);
    std::cerr << child_->readToEnd();
    child_->wait();
    child_.reset();
}

namespace {

SQLite::Database accountsFile(const std::filesystem::path& dataDirectory) {
    return {(dataDirectory / "accounts.db").string(), SQLite::OPEN_READONLY};
}

// A table name cannot be bound as a parameter, so it is joined into the SQL. Sorting by the first
// column keeps two readings comparable.
std::string rowsOf(SQLite::Database& database, const char* table) {
    SQLite::Statement query(database, std::string("SELECT * FROM ") + table + " ORDER BY 1");
    std::string rows;
    while (query.executeStep()) {
        rows += table;
        for (int column = 0; column < query.getColumnCount(); ++column) {
            rows += std::string(" ") + query.getColumnName(column) + "=" + query.getColumn(column).getString();
        }
        rows += "\n";
    }
    return rows;
}

}  // namespace

int accountsIn(const std::filesystem::path& dataDirectory) {
    return accountsFile(dataDirectory).execAndGet("SELECT COUNT(*) FROM accounts").getInt();
}

std::optional<Holdings> holdingsIn(const std::filesystem::path& dataDirectory, int accountId) {
    // A read-only open does not create a missing file but throws, so absence is checked first.
    if (!std::filesystem::exists(dataDirectory / "accounts.db")) return std::nullopt;
    SQLite::Database database = accountsFile(dataDirectory);
    SQLite::Statement query(
        database, "SELECT game_level, coins, gems, hammers, magic_wands, refreshes FROM accounts WHERE id = ?");
    query.bind(1, accountId);
    if (!query.executeStep()) return std::nullopt;
    // Columns fill Holdings by position, so the SELECT must list them in the order of its fields;
    // all are int, and the compiler would not notice a swap.
    return query.getColumns<Holdings, 6>();
}

std::string toText(const Holdings& holdings) {
    return "level " + std::to_string(holdings.gameLevel) + ", " + std::to_string(holdings.coins) + " coins, " +
           std::to_string(holdings.gems) + " gems, props " + std::to_string(holdings.hammers) + "/" +
           std::to_string(holdings.magicWands) + "/" + std::to_string(holdings.refreshes);
}

void forgetActionKeys(const std::filesystem::path& dataDirectory) {
    SQLite::Database database((dataDirectory / "accounts.db").string(), SQLite::OPEN_READWRITE);
    constexpr int kBusyTimeoutMs = 2000;
    // Running services may have the database locked; this waits up to two seconds for them instead
    // of failing at once.
    database.setBusyTimeout(kBusyTimeoutMs);
    database.exec("DELETE FROM actions");
}

std::string everythingIn(const std::filesystem::path& dataDirectory) {
    if (!std::filesystem::exists(dataDirectory / "accounts.db")) return {};
    SQLite::Database database = accountsFile(dataDirectory);
    return rowsOf(database, "accounts") + rowsOf(database, "invitations");
}

StoredAccount accountIn(const std::filesystem::path& dataDirectory, const std::string& uid) {
    const auto holdings = holdingsIn(dataDirectory, std::stoi(uid));
    if (!holdings) throw std::runtime_error("the services hold no account " + uid);
    SQLite::Database database = accountsFile(dataDirectory);
    // EXISTS yields exactly one row, 0 or 1, so there is always a column to read.
    SQLite::Statement entered(database, "SELECT EXISTS (SELECT * FROM invitations WHERE invitee = ?)");
    entered.bind(1, std::stoi(uid));
    entered.executeStep();
    return {*holdings, entered.getColumn(0).getInt() != 0};
}

}  // namespace support
