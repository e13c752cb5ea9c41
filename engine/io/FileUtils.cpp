/*
 * Resolves resource names to paths, reads whole files and replaces files through a draft. Lookups
 * go through fullPath, which uses the root and search folders set beforehand, while write and
 * createDirectory take their path as given. Failures come back as empty or false results, not as
 * file system exceptions.
 */
#include "engine/io/FileUtils.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSystemFonts = "/system/fonts/";

std::string pathIfFile(const fs::path& path) {
    std::error_code error;
    // The overload with an error code does not throw, so a path that cannot be examined counts as
    // no file.
    return fs::is_regular_file(path, error) ? path.string() : std::string();
}

bool writeAll(int file, std::string_view contents) {
    // write may accept only part of the data, or be interrupted by a signal before any; both cases
    // go round again with what remains.
    while (!contents.empty()) {
        const ssize_t written = ::write(file, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) contents.remove_prefix(written);
    }
    return fsync(file) == 0;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static Immortal<FileUtils> instance;
    return instance.get();
}

void FileUtils::setResourceRoot(const fs::path& root) {
    resourceRoot_ = fs::absolute(root);
}

void FileUtils::setSearchPaths(std::vector<std::string> folders) {
    searchPaths_ = std::move(folders);
}

void FileUtils::setWritablePath(const fs::path& folder) {
    writablePath_ = fs::absolute(folder) / "";
}

std::string FileUtils::fullPath(std::string_view name) const {
    // "/system/fonts/A.ttf" becomes "A.ttf" and is then searched for like any resource. This must
    // precede the test for absolute paths.
    if (name.starts_with(kSystemFonts)) name.remove_prefix(kSystemFonts.size());
    if (name.starts_with('/')) return pathIfFile(name);
    for (const std::string& folder : searchPaths_) {
        if (std::string path = pathIfFile(resourceRoot_ / folder / name); !path.empty()) return path;
    }
    return pathIfFile(resourceRoot_ / name);
}

std::optional<std::string> FileUtils::read(std::string_view name) const {
    std::ifstream file(fullPath(name), std::ios::binary | std::ios::ate);
    // The file was opened at its end, so the position is its size, or -1 if opening failed. An
    // empty file gives an empty string, not nullopt.
    const std::streamsize size = file.tellg();
    if (size < 0) return std::nullopt;
    std::string contents(size, '\0');
    if (!file.seekg(0).read(contents.data(), size)) return std::nullopt;
    return contents;
}

bool FileUtils::write(const std::string& path, std::string_view contents) const {
    // The draft's name is short, so that a file with the longest legal name can still be written.
    std::string draft = fs::path(path).replace_filename(".draft-XXXXXX");
    // mkstemp fills in the X's and creates the file for its owner only. The draft lies in the
    // target's folder, since rename cannot cross file systems.
    const int file = mkstemp(draft.data());
    // The order matters: writeAll syncs the draft before rename gives it the final name, so the
    // name does not come to stand for contents still on their way to the disk.
    const bool written = file >= 0 && writeAll(file, contents) && std::rename(draft.c_str(), path.c_str()) == 0;
    // Logged before the clean-up, because close and unlink may change errno.
    if (!written) logError("Cannot write " + path + ": " + std::generic_category().message(errno));
    if (file >= 0) {
        close(file);
        if (!written) unlink(draft.c_str());
    }
    return written;
}

bool FileUtils::createDirectory(const std::string& path) const {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) logError("Cannot create " + path + ": " + error.message());
    // Judged by the error, because create_directories also returns false when the folder already
    // exists.
    return !error;
}

}  // namespace engine
