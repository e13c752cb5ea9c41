/*
 * Turns the launcher's arguments into an `Options` value with CLI11. The option table binds the
 * fields by reference, so parsing fills them directly, while the size and the two server addresses
 * first pass through converters that throw `CLI::ValidationError` for a bad value. A request for
 * help is caught and answered here; parse errors travel on to the caller. The default data
 * directory is looked up after parsing, so the environment matters only when none was named.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace desktop {
namespace {

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

std::filesystem::path defaultDataDirectory() {
    // The XDG rules say to ignore a relative path.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "quorlix";
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset, since it would turn this into a relative path.
    if (home && *home) return std::filesystem::path(home) / ".local/share/quorlix";
    throw std::runtime_error("HOME is not set: name a data directory with --data");
}

WindowSize parseSize(const std::string& text) {
    std::istringstream stream(text);
    WindowSize size;
    char times = 0;
    stream >> size.width >> times >> size.height;
    const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
    // The `eof` test refuses trailing text: `800x600` is read to its very end, while `800x600px`
    // is not. A missing number, as in `800x`, makes the stream itself fail.
    if (stream && stream.eof() && times == 'x' && fits(size.width) && fits(size.height)) return size;
    throw CLI::ValidationError("--size", "expected WxH, each from " + std::to_string(kSmallestSide) + " to " +
                                             std::to_string(kLargestSide) + ", not " + text);
}

std::string toOrigin(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    if (url.starts_with("https://") || url.starts_with("http://")) return url;
    throw CLI::ValidationError("expected an address such as https://example.org, not " + url);
}

void describe(CLI::App& app, Options& options) {
    app.add_option("--data", options.dataDirectory, "Where progress and the log are kept ($XDG_DATA_HOME/quorlix)")
        ->type_name("DIR");
    app.add_option("--api", options.apiBaseUrl, "The game server")->type_name("URL")->transform(toOrigin);
    app.add_option("--match", options.matchBaseUrl, "The word-matching service")->type_name("URL")->transform(toOrigin);
    app.add_option("--ca", options.caFile, "A certificate to trust besides the system's")
        ->type_name("FILE")
        ->check(CLI::ExistingFile.description(""));
    // The app stores this function and runs it while parsing, so `options` has to live at least
    // that long.
    const auto setSize = [&options](const std::string& text) { options.windowSize = parseSize(text); };
    app.add_option_function<std::string>("--size", setSize, "The window's size in pixels")->type_name("WxH");
    app.add_flag("--notch", options.notch, "Lay the screens out for a phone with a notch");
}

}  // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv) {
    Options options;
    CLI::App app("Quorlix, a word-association puzzle game", "quorlix");
    describe(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return std::nullopt;
    }
    if (options.dataDirectory.empty()) options.dataDirectory = defaultDataDirectory();
    return options;
}

}  // namespace desktop
