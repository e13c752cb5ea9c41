#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace services {

/// Throws when the file cannot be read.
std::string readFile(const std::filesystem::path& path);

/// The non-empty pieces of `text` between any of the `separators`.
std::vector<std::string_view> split(std::string_view text, std::string_view separators);

}  // namespace services
