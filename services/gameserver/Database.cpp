/*
 * Keeps accounts, sign-ins, invitations and answered actions in one SQLite file. Opening it
 * creates the tables, upgrades them and then reads the launch count, in that order, since each
 * step needs the one before. Queries go through prepare(), and the read helpers turn rows into
 * structs. Loading and saving an account share forEachColumn(), so a new changing field needs a
 * line there and a column in the file.
 */
#include "gameserver/Database.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

namespace services {
namespace {

// How long SQLite keeps trying when another connection holds the file's lock, before the call
// fails as busy.
constexpr int kBusyTimeoutMs = 2000;

// A write-ahead log keeps every commit through a kill without waiting for the disk. Each table is made as it first was,
// and kUpgrades changes it as the later versions did.
constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA foreign_keys = ON;
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY,
        credential TEXT NOT NULL UNIQUE,
        code TEXT NOT NULL UNIQUE COLLATE NOCASE,
        is_guest INTEGER, game_level INTEGER, survival_level INTEGER, best_score INTEGER,
        coins INTEGER, gems INTEGER, cents INTEGER, hammers INTEGER, magic_wands INTEGER, refreshes INTEGER,
        check_ins INTEGER, checked_in_at INTEGER,
        challenge_opened_at INTEGER, lucky_cents INTEGER, void_before INTEGER);
    CREATE TABLE IF NOT EXISTS invitations (
        invitee INTEGER PRIMARY KEY REFERENCES accounts,
        inviter INTEGER NOT NULL REFERENCES accounts,
        time INTEGER NOT NULL, invitee_cents INTEGER NOT NULL, inviter_cents INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS actions (
        key TEXT PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts,
        route TEXT NOT NULL, time INTEGER NOT NULL, reply TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS actions_by_time ON actions (time);
    CREATE TABLE IF NOT EXISTS launches (id INTEGER PRIMARY KEY CHECK (id = 1), earlier INTEGER NOT NULL);
    INSERT INTO launches VALUES (1, 0) ON CONFLICT DO UPDATE SET earlier = earlier + 1;
    CREATE TABLE IF NOT EXISTS devices (
        device TEXT PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts);
    CREATE TABLE IF NOT EXISTS credentials (
        credential TEXT PRIMARY KEY,
        provider INTEGER NOT NULL,
        account INTEGER NOT NULL REFERENCES accounts);
    CREATE TABLE IF NOT EXISTS sign_ins (
        device TEXT NOT NULL,
        account INTEGER NOT NULL REFERENCES accounts,
        PRIMARY KEY (device, account)) WITHOUT ROWID;
)";

/// Files of the first version kept one credential in each account: a guest's, which is its device's, or the provider's
/// that took the guest over.
constexpr const char* kFromOneCredentialEach = R"(
    INSERT OR IGNORE INTO devices SELECT credential, id FROM accounts WHERE credential LIKE '0:%';
    INSERT OR IGNORE INTO credentials
        SELECT credential, CAST(substr(credential, 1, instr(credential, ':') - 1) AS INTEGER), id
        FROM accounts WHERE credential NOT LIKE '0:%';
)";

/// Files of the second version kept no action's body. Such an action's key, which lives for a day, then names an action
/// whose parameters are unknown: no repeat of it acts or gets its reply.
constexpr const char* kWithActionBodies = "ALTER TABLE actions ADD COLUMN body TEXT;";

/// In order: the one at index n brings a file of version n up to n + 1.
constexpr const char* kUpgrades[] = {kFromOneCredentialEach, kWithActionBodies};

/// The one list of an account's changing columns, for loading and saving alike.
void forEachColumn(auto& account, auto visit) {
    // The names must be columns of accounts. The id, code and credential are left out, so save()
    // can't change them once the account is made.
    visit("is_guest", account.isGuest);
    visit("game_level", account.gameLevel);
    visit("survival_level", account.survivalLevel);
    visit("best_score", account.bestScore);
    visit("coins", account.coins);
    visit("gems", account.gems);
    visit("cents", account.cents);
    // The index is the propId that the endpoints use, less one: propId 1 is the hammer in
    // props[0]. Another order here would load one prop's stored count as another's.
    visit("hammers", account.props[0]);
    visit("magic_wands", account.props[1]);
    visit("refreshes", account.props[2]);
    visit("check_ins", account.checkIns);
    visit("checked_in_at", account.checkedInAt);
    visit("challenge_opened_at", account.challengeOpenedAt);
    visit("lucky_cents", account.luckyCents);
    visit("void_before", account.voidBefore);
}

// Binds the values to the placeholders in order, the first value to the first parameter. Nothing
// runs until the caller steps or executes the statement, and its destruction finalizes it.
SQLite::Statement prepare(SQLite::Database& sql, const std::string& text, const auto&... values) {
    SQLite::Statement statement(sql, text);
    SQLite::bind(statement, values...);
    return statement;
}

// Takes the first row, or gives nothing when the query has none. Columns are found by name, so
// their order in the table doesn't matter, but the query must select every column of accounts.
std::optional<Account> readAccount(SQLite::Statement query) {
    if (!query.executeStep()) return std::nullopt;
    Account account{.id = query.getColumn("id").getInt(), .code = query.getColumn("code").getString()};
    forEachColumn(account, [&]<class T>(const char* name, T& field) {
        // Read as 64 bits, which holds the times as well as the counts, then narrowed to the
        // field's own type. SQLite reads a NULL as 0 here.
        field = static_cast<T>(query.getColumn(name).getInt64());
    });
    return account;
}

// Fills each Invitation by position, not by name: the five columns of the table must stay in the
// order of the struct's members.
std::vector<Invitation> readInvitations(SQLite::Statement query) {
    std::vector<Invitation> invitations;
    while (query.executeStep()) invitations.push_back(query.getColumns<Invitation, 5>());
    return invitations;
}

}  // namespace

// The try covers the initializer list too, so a failure to open the file is reported with its path
// like a failure in the body.
Database::Database(const std::filesystem::path& path) try
    : sql_(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs) {
    sql_.exec(kSchema);
    upgrade();
    earlierLaunches_ = sql_.execAndGet("SELECT earlier FROM launches").getInt();
} catch (const SQLite::Exception& error) {
    throw std::runtime_error("cannot use " + path.string() + ": " + error.what());
}

// Runs the steps that the file has not had yet, and stores the new version in the same
// transaction. If a step fails, the file keeps its old tables and its old number, and the next
// opening starts again from there.
void Database::upgrade() {
    SQLite::Transaction transaction(sql_);
    const int version = sql_.execAndGet("PRAGMA user_version").getInt();
    // A new file is at version 0 and takes each step as well, because kSchema makes the tables in
    // their first form. A file at version 1 only gets the body column. Further steps belong at the
    // end of kUpgrades, or files already counted past that index would miss them.
    for (int step = version; step < std::ssize(kUpgrades); ++step) sql_.exec(kUpgrades[step]);
    sql_.exec("PRAGMA user_version = " + std::to_string(std::max<int>(version, std::ssize(kUpgrades))));
    transaction.commit();
}

std::optional<Account> Database::accountById(int id) {
    return readAccount(prepare(sql_, "SELECT * FROM accounts WHERE id = ?", id));
}

// The column is declared NOCASE, so "ab12" finds "AB12". Its unique index compares the same way,
// which leaves at most one match.
std::optional<Account> Database::accountByCode(const std::string& code) {
    return readAccount(prepare(sql_, "SELECT * FROM accounts WHERE code = ?", code));
}

std::optional<Account> Database::accountOfDevice(const std::string& device) {
    constexpr const char* kQuery = "SELECT accounts.* FROM devices JOIN accounts ON id = account WHERE device = ?";
    return readAccount(prepare(sql_, kQuery, device));
}

// Looks in the credentials table. The credential column in accounts only records what made the
// account, and the two share a name, so the condition has to say which table it means.
std::optional<Account> Database::accountByCredential(const std::string& credential) {
    constexpr const char* kQuery =
        "SELECT accounts.* FROM credentials JOIN accounts ON id = account WHERE credentials.credential = ?";
    return readAccount(prepare(sql_, kQuery, credential));
}

// The row's content isn't needed: executeStep() is true exactly when there is one.
bool Database::hasCredentialOf(int id, int provider) {
    return prepare(sql_, "SELECT 1 FROM credentials WHERE account = ? AND provider = ?", id, provider).executeStep();
}

// Compares with the sign-in recorded when the account was made, whatever credentials were added to
// it later.
bool Database::wasMadeBy(int id, const std::string& credential) {
    return prepare(sql_, "SELECT 1 FROM accounts WHERE id = ? AND credential = ?", id, credential).executeStep();
}

// The insert leaves the other columns NULL, and save() then fills them with the defaults of a
// fresh Account. The row id is the account's id, as the column is an INTEGER PRIMARY KEY. A
// credential or code already in the table makes the insert throw.
Account Database::addAccount(const std::string& madeBy, const std::string& code) {
    prepare(sql_, "INSERT INTO accounts (credential, code) VALUES (?, ?)", madeBy, code).exec();
    Account account{.id = static_cast<int>(sql_.getLastInsertRowid()), .code = code};
    save(account);
    return account;
}

// A device has one row here, so tying it a second time throws instead of moving it to the other
// account. The account must exist already, since foreign keys are enforced.
void Database::tieDevice(const std::string& device, int id) {
    prepare(sql_, "INSERT INTO devices VALUES (?, ?)", device, id).exec();
}

void Database::addCredential(const std::string& credential, int provider, int id) {
    prepare(sql_, "INSERT INTO credentials VALUES (?, ?, ?)", credential, provider, id).exec();
}

// Signing in again changes nothing, as the pair is the primary key. One device may have rows for
// several accounts.
void Database::addSignIn(const std::string& device, int id) {
    prepare(sql_, "INSERT OR IGNORE INTO sign_ins VALUES (?, ?)", device, id).exec();
}

bool Database::hasSignedIn(const std::string& device, int id) {
    return prepare(sql_, "SELECT 1 FROM sign_ins WHERE device = ? AND account = ?", device, id).executeStep();
}

// Goes through the columns twice: first to write "is_guest = ?, game_level = ?" and so on, then to
// bind the values. Both passes must visit the same columns in the same order.
void Database::save(const Account& account) {
    std::string assignments;
    forEachColumn(account, [&](const std::string& name, int64_t) {
        assignments += (assignments.empty() ? "" : ", ") + name + " = ?";
    });
    SQLite::Statement update(sql_, "UPDATE accounts SET " + assignments + " WHERE id = ?");
    int parameter = 0;
    forEachColumn(account, [&](const char*, int64_t value) { update.bind(++parameter, value); });
    // The id comes after the 15 columns, so it is parameter 16, the one in the WHERE clause.
    update.bind(++parameter, account.id);
    update.exec();
}

// The invitee is the primary key: a second invitation for the same player throws, whoever the
// inviter is.
void Database::addInvitation(const Invitation& invitation) {
    const auto& [invitee, inviter, time, inviteeCents, inviterCents] = invitation;
    prepare(sql_, "INSERT INTO invitations VALUES (?, ?, ?, ?, ?)", invitee, inviter, time, inviteeCents, inviterCents)
        .exec();
}

std::optional<Invitation> Database::invitationOf(int invitee) {
    const auto found = readInvitations(prepare(sql_, "SELECT * FROM invitations WHERE invitee = ?", invitee));
    return found.empty() ? std::nullopt : std::optional(found.front());
}

// Includes an invitation made exactly at `since`. Those of the same second are ordered by invitee,
// so the list comes out the same each time.
std::vector<Invitation> Database::invitationsBy(int inviter, std::time_t since) {
    constexpr const char* kQuery = "SELECT * FROM invitations WHERE inviter = ? AND time >= ? ORDER BY time, invitee";
    return readInvitations(prepare(sql_, kQuery, inviter, since));
}

// total() gives 0 where sum() would give NULL for no rows, so an empty table doesn't void the
// whole sum. Both subqueries use the one bound value through ?1. With 300 lucky cents, and one
// invitation of 100 and 200, the result is 600.
int64_t Database::centsIssuedSince(std::time_t since) {
    constexpr const char* kQuery = R"(
        SELECT (SELECT total(lucky_cents) FROM accounts WHERE challenge_opened_at >= ?1)
             + (SELECT total(invitee_cents + inviter_cents) FROM invitations WHERE time >= ?1))";
    SQLite::Statement query = prepare(sql_, kQuery, since);
    query.executeStep();
    return query.getColumn(0).getInt64();
}

std::optional<Action> Database::actionOf(const std::string& key) {
    SQLite::Statement query = prepare(sql_, "SELECT * FROM actions WHERE key = ?", key);
    if (!query.executeStep()) return std::nullopt;
    // Fills the first five members by position. The body is read by name below, and a NULL one
    // stays empty, which replyToRepeat() takes as unknown.
    Action action = query.getColumns<Action, 5>();
    if (const SQLite::Column body = query.getColumn("body"); !body.isNull()) action.body = body.getString();
    return action;
}

void Database::addAction(const Action& action) {
    const auto& [key, account, route, time, reply, body] = action;
    constexpr const char* kInsert =
        "INSERT INTO actions (key, account, route, time, reply, body) VALUES (?, ?, ?, ?, ?, ?)";
    // value() throws when the action has no body: only rows from before the body column may lack
    // one. A key that is still stored throws too, so look it up with actionOf() first.
    prepare(sql_, kInsert, key, account, route, time, reply, body.value()).exec();
}

// An action made exactly at `time` is kept. The index on time spares a scan of the whole table.
void Database::forgetActionsBefore(std::time_t time) {
    prepare(sql_, "DELETE FROM actions WHERE time < ?", time).exec();
}

}  // namespace services
