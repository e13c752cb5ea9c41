#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Image.h"

/// The names of the files that the build put into one of the resource folders. Finding none fails the test.
inline std::vector<std::string> builtFiles(std::string_view folder, std::string_view ending = "") {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(QUORLIX_RESOURCE_DIR) / folder)) {
        const std::string name = entry.path().filename();
        if (name.ends_with(ending)) names.push_back(name);
    }
    EXPECT_FALSE(names.empty()) << "Nothing was built in " << folder;
    return names;
}

inline bool showsAnything(const engine::Image& picture) {
    return std::any_of(picture.data(), picture.data() + picture.width() * picture.height(),
                       [](engine::Color pixel) { return pixel.a > 0 && pixel != engine::kBlack; });
}
