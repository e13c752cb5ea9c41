#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "gameserver/Tuning.h"

namespace services {

/// The data files, as written.
struct Content {
    /// Throws, naming the file, when one is missing or malformed.
    static Content load(const std::filesystem::path& directory);

    Tuning tuning;
    Json missions;
    std::vector<std::string> boardWords;
    /// The board words and the further words that may be shown as tips.
    std::vector<std::string> cleanWords;
};

}  // namespace services
