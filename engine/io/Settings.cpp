/*
 * Keeps all settings in a map that is loaded once from an SQLite table, so getters never touch the
 * database. Setters change the map and note the key as unsaved; flush writes the noted keys in one
 * transaction. If loading fails, the store starts empty and without a connection, and the next
 * flush with something to save opens one. A damaged file is renamed, never deleted, and what could
 * be read from it moves to a new one.
 */
#include "engine/io/Settings.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

constexpr const char* kInMemory = ":memory:";
// How long SQLite waits for another connection's lock before it reports the database as busy.
constexpr int kBusyTimeoutMs = 200;

// With a write-ahead log a commit survives a kill without waiting for the disk, so a flush fits inside a frame.
constexpr const char* kSetUp = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;
)";

std::string defaultPath() {
    const std::string& folder = FileUtils::getInstance()->getWritablePath();
    return folder.empty() ? kInMemory : folder + Settings::kFileName;
}

/// SQLite gives its side files the permissions of the main one.
void createForOwnerOnly(const std::string& path) {
    constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
    // Succeeds if the file exists, whose permissions are then tightened. Otherwise the file is
    // created with them from the start, before it holds any data.
    if (chmod(path.c_str(), kOwnerOnly) == 0) return;
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, kOwnerOnly);
    if (file >= 0) close(file);
}

/// A locked or unreachable file is not damaged. The plain error is that of a database with other columns.
bool meansDamage(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

// Serves int, double and string. Bytes goes to the overload below, since a non-template wins when
// both match equally well.
template <class T>
void bindValue(SQLite::Statement& statement, const T& value) {
    statement.bind(":value", value);
}

void bindValue(SQLite::Statement& statement, const Bytes& bytes) {
    // A null pointer would be stored as NULL, not as an empty blob.
    const void* data = bytes.empty() ? static_cast<const void*>("") : bytes.data();
    statement.bind(":value", data, static_cast<int>(bytes.size()));
}

Bytes blobOf(const SQLite::Column& column) {
    const auto* data = static_cast<const std::uint8_t*>(column.getBlob());
    // SQLite gives a null pointer and a size of zero for an empty blob, which makes an empty range
    // here.
    return {data, data + column.getBytes()};
}

}  // namespace

Settings* Settings::getInstance() {
    static Immortal<Settings> instance(defaultPath());
    return instance.get();
}

Settings::Settings(std::string path) : path_(std::move(path)) {
    try {
        open();
        load();
        if (!isSound()) moveToANewFile();
    } catch (const SQLite::Exception& error) {
        logError("Cannot load the settings from " + path_ + ": " + error.what());
        values_.clear();
        database_.reset();
        // A file that is merely locked stays in place. A later flush then replaces only the keys
        // set since, and its other rows survive.
        if (meansDamage(error)) setDamagedFileAside();
    }
}

// Defined here because the header only declares SQLite::Database, and unique_ptr needs the whole
// type to delete it. It does not flush, so unsaved values are lost.
Settings::~Settings() = default;

template <class T>
T Settings::get(const std::string& key, T fallback) const {
    const auto entry = values_.find(key);
    // The type must match exactly: after setInteger, getDouble answers its fallback.
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    // Booleans are stored as int, so an integer set to 2 reads as true.
    return get<int>(key, fallback) != 0;
}

int Settings::getInteger(const std::string& key, int fallback) const {
    return get(key, fallback);
}

double Settings::getDouble(const std::string& key, double fallback) const {
    return get(key, fallback);
}

std::string Settings::getString(const std::string& key, std::string fallback) const {
    return get(key, std::move(fallback));
}

Bytes Settings::getData(const std::string& key, Bytes fallback) const {
    return get(key, std::move(fallback));
}

void Settings::setBool(const std::string& key, bool value) {
    set(key, int{value});
}

void Settings::setInteger(const std::string& key, int value) {
    set(key, value);
}

void Settings::setDouble(const std::string& key, double value) {
    set(key, value);
}

void Settings::setString(const std::string& key, std::string value) {
    set(key, std::move(value));
}

void Settings::setData(const std::string& key, Bytes value) {
    set(key, std::move(value));
}

void Settings::set(const std::string& key, Value value) {
    const auto [entry, isNew] = values_.try_emplace(key);
    // A new entry starts as the int 0, so without `isNew` a first setInteger(key, 0) would look
    // unchanged and never be saved. Values of different types are unequal, so 1 replaced by 1.0 is
    // saved.
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    unsaved_.insert(key);
}

void Settings::flush() {
    if (unsaved_.empty()) return;
    try {
        if (!database_) open();
        save();
        // Reached only after the commit. If anything throws earlier, the keys stay noted for the
        // next flush.
        unsaved_.clear();
    } catch (const SQLite::Exception& error) {
        logError("Cannot save the settings to " + path_ + ": " + error.what());
    }
}

void Settings::open() {
    if (path_ != kInMemory) createForOwnerOnly(path_);
    // Held in a local until the set-up succeeds, so that a failure leaves `database_` null and
    // flush opens it again. The file must already exist, as OPEN_CREATE is not given; SQLite takes
    // an empty file for a new database.
    auto database = std::make_unique<SQLite::Database>(path_, SQLite::OPEN_READWRITE, kBusyTimeoutMs);
    database->exec(kSetUp);
    database_ = std::move(database);
}

void Settings::load() {
    SQLite::Statement rows(*database_, "SELECT key, value FROM settings");
    while (rows.executeStep()) {
        const std::string key = rows.getColumn("key").getString();
        const SQLite::Column value = rows.getColumn("value");
        // The value column has no declared type, so SQLite keeps each value as it was bound: 1.0
        // comes back as a float, not as an integer. A NULL matches no branch and is skipped.
        if (value.isInteger()) {
            values_[key] = value.getInt();
        } else if (value.isFloat()) {
            values_[key] = value.getDouble();
        } else if (value.isText()) {
            values_[key] = value.getString();
        } else if (value.isBlob()) {
            values_[key] = blobOf(value);
        }
    }
}

/// Damage that reading does not meet would make every later save fail, or come back as an older value.
bool Settings::isSound() const {
    // The argument 1 ends the check at the first problem. The second test is needed because SQLite
    // may open a write-protected file read-only instead of failing.
    return database_->execAndGet("PRAGMA integrity_check(1)").getString() == "ok" &&
           sqlite3_db_readonly(database_->getHandle(), "main") == 0;
}

void Settings::moveToANewFile() {
    logError("The settings in " + path_ + " are damaged; what could be read moves to a new file");
    // Closed before the rename, as an open connection would go on using the renamed file. It also
    // makes flush open the new file, which is empty and therefore needs every key.
    database_.reset();
    setDamagedFileAside();
    for (const auto& [key, value] : values_) unsaved_.insert(key);
    flush();
}

void Settings::save() {
    // Rolls back when destroyed without a commit, so an exception in the loop leaves the table as
    // it was.
    SQLite::Transaction transaction(*database_);
    SQLite::Statement replace(*database_, "REPLACE INTO settings VALUES (:key, :value)");
    for (const std::string& key : unsaved_) {
        replace.bind(":key", key);
        std::visit([&](const auto& value) { bindValue(replace, value); }, values_.at(key));
        replace.exec();
        // SQLite refuses new bindings on a statement that has run until it is reset.
        replace.reset();
    }
    transaction.commit();
}

void Settings::setDamagedFileAside() {
    std::error_code ignored;
    std::string aside = path_ + ".damaged";
    // Finds a free name, so earlier damaged files are kept: ".damaged", then ".damaged2",
    // ".damaged3".
    for (int number = 2; std::filesystem::exists(aside, ignored); ++number) {
        aside = path_ + ".damaged" + std::to_string(number);
    }
    // The side files go along, because SQLite would otherwise find the old log beside the new
    // database. They may be absent, so errors are ignored.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::rename(path_ + suffix, aside + suffix, ignored);
}

}  // namespace engine
