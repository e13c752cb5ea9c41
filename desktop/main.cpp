/*
 * Takes the launcher from its command line to the end of the window's loop. Server addresses and
 * the random seed are set before the platform and the application, so both start with the final
 * values. An exception from one of these steps ends in the handler of `main`, which prints its
 * message and returns 1.
 */
#include <cstdlib>
#include <exception>
#include <iostream>
#include <random>

#include "Classes/GameApplication.h"
#include "desktop/Options.h"
#include "desktop/Platform.h"
#include "engine/app/WindowLoop.h"
#include "server/BuildSettings.h"

namespace {

void chooseServers(const desktop::Options& options) {
    if (!options.apiBaseUrl.empty()) BuildSettings::get().apiBaseUrl = options.apiBaseUrl;
    if (!options.matchBaseUrl.empty()) BuildSettings::get().matchBaseUrl = options.matchBaseUrl;
}

std::optional<engine::PixelSize> windowSize(const desktop::Options& options) {
    if (!options.windowSize) return std::nullopt;
    return engine::PixelSize{options.windowSize->width, options.windowSize->height};
}

}  // namespace

int main(int argc, char** argv) try {
    const auto options = desktop::parseOptions(argc, argv);
    // Help was asked for and given, which counts as success.
    if (!options) return 0;
    chooseServers(*options);
    // Unseeded, every launch would deal the same words.
    std::srand(std::random_device()());
    desktop::setUpPlatform(*options);
    engine::runInWindow(createApplication(), windowSize(*options));
} catch (const std::exception& error) {
    std::cerr << "quorlix: " << error.what() << '\n';
    return 1;
}
