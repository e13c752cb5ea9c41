#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "engine/io/Bytes.h"

namespace SQLite {
class Database;
}

namespace engine {

/// The key-value store. Writes stay in memory until `flush` saves them, all or none. Engine thread only.
///
/// A getter answers its fallback when the key is absent or holds another type.
class Settings {
public:
    static constexpr const char* kFileName = "settings.db";

    /// The store in the writable path as it is at the first call; in memory only when none is set.
    static Settings* getInstance();

    /// Loads the file, or creates it for its owner's eyes only. A damaged one is set aside.
    explicit Settings(std::string path);
    ~Settings();

    bool getBool(const std::string& key, bool fallback = false) const;
    int getInteger(const std::string& key, int fallback = 0) const;
    double getDouble(const std::string& key, double fallback = 0) const;
    std::string getString(const std::string& key, std::string fallback = {}) const;
    Bytes getData(const std::string& key, Bytes fallback = {}) const;

    void setBool(const std::string& key, bool value);
    void setInteger(const std::string& key, int value);
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, std::string value);
    void setData(const std::string& key, Bytes value);

    /// A failure is logged, and the next flush tries the same writes again.
    void flush();

private:
    using Value = std::variant<int, double, std::string, Bytes>;

    template <class T>
    T get(const std::string& key, T fallback) const;
    void set(const std::string& key, Value value);

    void open();
    void load();
    bool isSound() const;
    void moveToANewFile();
    void save();
    void setDamagedFileAside();

    std::string path_;
    std::unique_ptr<SQLite::Database> database_;
    std::map<std::string, Value> values_;
    std::set<std::string> unsaved_;
};

}  // namespace engine
