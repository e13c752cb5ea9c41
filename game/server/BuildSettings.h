#pragma once

#include <string>

/// The CMake settings of the same names. The launcher may replace the two origins before the game starts.
struct BuildSettings {
    static BuildSettings& get();

    std::string apiBaseUrl;
    std::string matchBaseUrl;
    std::string shareLinkBase;
    std::string storeListingId;
};
