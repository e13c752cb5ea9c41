#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <thread>

#include "PeakMemory.h"
#include "ScreenProbe.h"
#include "Stopwatch.h"
#include "process/VirtualDisplay.h"
#include "server/ScriptedServer.h"
#include "services/ServicesProcess.h"

using namespace std::chrono_literals;
using namespace support;

namespace {

/// A fresh install on a display of its own.
struct Desktop {
    Desktop() {
        setenv("SDL_AUDIODRIVER", "dummy", true);
        server.forward("*", services.origin(), services.certificate());
    }

    std::vector<std::string> gameCommand(const std::filesystem::path& data, const char* size) const {
        // The board dump would fill the pipe.
        return {"sh",
                "-c",
                R"(exec "$0" "$@" >/dev/null)",
                QUORLIX_LAUNCHER,
                "--data",
                data,
                "--size",
                size,
                "--api",
                server.origin(),
                "--match",
                server.origin(),
                "--ca",
                server.certificate()};
    }

    VirtualDisplay display;
    ServicesProcess services;
    ScriptedServer server;
};

double secondsToFirstFrame(const ScreenProbe& screen, const std::vector<std::string>& command) {
    screen.await(false);
    std::optional<ChildProcess> program;
    return secondsOf([&] {
        program.emplace(command);
        screen.await(true);
    });
}

void firstFrame(benchmark::State& state) {
    const Desktop desktop;
    const ScreenProbe screen;
    double game = 0;
    double bare = 0;
    for (auto _ : state) {
        const ScratchFolder data;
        game += secondsToFirstFrame(screen, desktop.gameCommand(data.path(), "375x812"));
        bare += secondsToFirstFrame(screen, {BARE_WINDOW});
    }
    state.counters["first frame (s)"] = benchmark::Counter(game, benchmark::Counter::kAvgIterations);
    state.counters["figure: first frame / a bare VM and an empty window (target <= 3)"] = game / bare;
}
BENCHMARK(firstFrame)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

struct Spot {
    int x, y;
};

/// A stretch of the way through the game. Its spots are clicked in turn until the game reports the stretch's end.
struct Stretch {
    const char* screen;
    std::span<const Spot> spots;
    std::function<bool()> isOver;
    /// How long to wait after each click for the stretch to end, when the next click could land on the screen after it.
    std::chrono::milliseconds answer{0};
};

// In points from the top left of a screen without a notch. One spot can mean another thing on the next screen, so each
// stretch clicks its own: at {187, 582} the sign-in screen has "LOGIN WITH FACEBOOK" and the home screen its start.
// The first clicks move the synopsis on; the last is "PLAY AS GUEST", whose spot then holds the daily challenge.
constexpr Spot kSignIn[] = {{187, 730}};
constexpr Spot kHome[] = {{187, 520}, {187, 544}, {187, 582}};
constexpr Spot kPlay[] = {{187, 551}, {346, 667}, {328, 718}, {46, 718},  {258, 769}, {99, 667},
                          {169, 667}, {333, 508}, {187, 599}, {346, 227}, {187, 620}};

/// A call site's code may stand in for an event's name, which then comes as the content.
std::string eventName(const Request& event) {
    const nlohmann::json body = event.json();
    const std::string code = body.value("eventCode", "");
    return code.starts_with('"') ? body.value("content", "") : code;
}

/// In real time, with the real mouse, in a window of the size that a common monitor gives.
void firstLaunchAndTwoLevels(benchmark::State& state) {
    constexpr double kPixelsPerPoint = 994.0 / 812;
    constexpr std::chrono::minutes kTimeLimit{5};
    Desktop desktop;
    desktop.server.handle("POST /4", [](const Request& request) {
        return Reply{nlohmann::json{{"match", {{{request.json()["words"].at(0), 1}}}}}.dump()};
    });
    const auto events = [&] {
        std::vector<std::string> names;
        for (const Request& event : desktop.server.requests("POST /app/event")) names.push_back(eventName(event));
        return names;
    };
    const auto reported = [&](const std::string& name) { return std::ranges::count(events(), name) > 0; };
    const auto levelsWon = [&] { return desktop.server.requests("POST /game/levelEnd").size(); };
    const Stretch stretches[] = {
        {"the sign-in screen", kSignIn, [&] { return reported("launch_guest_login_click"); }, 1s},
        {"the home screen", kHome, [&] { return reported("app_gamepage"); }},
        {"the play screen", kPlay, [&] { return levelsWon() >= 2; }},
    };
    for (auto _ : state) {
        const ScratchFolder data;
        const ChildProcess game(desktop.gameCommand(data.path(), "459x994"));
        const std::string window = VirtualDisplay::awaitWindow("Quorlix");
        const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
        for (const Stretch& stretch : stretches) {
            for (std::size_t click = 0; !stretch.isOver(); ++click) {
                if (std::chrono::steady_clock::now() > deadline) {
                    const std::vector<std::string> reports = events();
                    const std::string message = "two levels were not won in " + std::to_string(kTimeLimit.count()) +
                                                " minutes: " + std::to_string(levelsWon()) + " won, stuck on " +
                                                stretch.screen + " after " + std::to_string(click) +
                                                " clicks, last event " + (reports.empty() ? "none" : reports.back());
                    return state.SkipWithError(message.c_str());
                }
                const Spot spot = stretch.spots[click % stretch.spots.size()];
                VirtualDisplay::click(window, static_cast<int>(spot.x * kPixelsPerPoint),
                                      static_cast<int>(spot.y * kPixelsPerPoint));
                const auto answered = std::chrono::steady_clock::now() + stretch.answer;
                while (std::chrono::steady_clock::now() < answered && !stretch.isOver())
                    std::this_thread::sleep_for(10ms);
            }
        }
        std::this_thread::sleep_for(2s);
        state.counters["figure: game's peak memory through two levels, MiB (target < 160)"] = peakMebibytes(game.pid());
    }
}
BENCHMARK(firstLaunchAndTwoLevels)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
