#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds and reads the resources, and writes the player's files. Engine thread only.
class FileUtils {
public:
    static FileUtils* getInstance();

    void setResourceRoot(const std::filesystem::path& root);
    /// Folders of the resource root, searched in this order and before the root itself.
    void setSearchPaths(std::vector<std::string> folders);

    void setWritablePath(const std::filesystem::path& folder);
    /// Ends in a separator; empty until it is set.
    const std::string& getWritablePath() const { return writablePath_; }

    /// Where the file is, or empty when there is none. An absolute path stands for itself, except that a system
    /// font ("/system/fonts/X") is the resource X.
    std::string fullPath(std::string_view name) const;
    bool exists(std::string_view name) const { return !fullPath(name).empty(); }

    /// The whole file, text or binary. Nothing is logged when it is missing or unreadable: the caller knows what it
    /// was for.
    std::optional<std::string> read(std::string_view name) const;

    /// Replaces the file in one step, so that it is never seen half written, readable by its owner only.
    /// A failure is logged.
    bool write(const std::string& path, std::string_view contents) const;

    /// Creates the folder and its missing parents. A failure is logged.
    bool createDirectory(const std::string& path) const;

private:
    std::filesystem::path resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

}  // namespace engine
