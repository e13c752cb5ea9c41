#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace services {

/// Short English texts in lower case, each about one thing.
using Passages = std::vector<std::string>;

/// The English side of each entry of a Japanese dictionary in the EDICT format: "jewel box/casket".
Passages loadJapaneseGlosses(const std::filesystem::path& file);
/// The English side of each entry of a German dictionary in the Ding format: "wine | red wine | dry wine".
Passages loadGermanGlosses(const std::filesystem::path& file);
/// The sayings, jokes and verses in a directory of fortune files.
Passages loadSayings(const std::filesystem::path& directory);

}  // namespace services
