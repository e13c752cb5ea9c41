#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace desktop {

/// In pixels.
struct WindowSize {
    int width = 0;
    int height = 0;
};

/// The launcher's command line.
struct Options {
    std::filesystem::path dataDirectory;
    /// Origins without a trailing slash; empty for those of the build.
    std::string apiBaseUrl;
    std::string matchBaseUrl;
    std::string caFile;
    std::optional<WindowSize> windowSize;
    bool notch = false;
};

/// Gives nothing when it has answered --help. Throws std::runtime_error, whose text is one line, for a wrong option.
std::optional<Options> parseOptions(int argc, const char* const* argv);

}  // namespace desktop
