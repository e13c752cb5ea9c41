#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <optional>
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

// In points from the top left of a screen without a notch. Clicked in turn, these lead through every screen.
constexpr Spot kHomeRound[] = {{187, 730}, {187, 520}, {187, 544}, {187, 582}};
constexpr Spot kPlayRound[] = {{187, 551}, {346, 667}, {328, 718}, {46, 718},  {258, 769}, {99, 667},
                               {169, 667}, {333, 508}, {187, 599}, {346, 227}, {187, 620}};

/// In real time, with the real mouse, in a window of the size that a common monitor gives.
void firstLaunchAndTwoLevels(benchmark::State& state) {
    constexpr double kPixelsPerPoint = 994.0 / 812;
    Desktop desktop;
    desktop.server.handle("POST /4", [](const Request& request) {
        return Reply{nlohmann::json{{"match", {{{request.json()["words"].at(0), 1}}}}}.dump()};
    });
    const auto playScreenIsUp = [&] {
        return std::ranges::any_of(desktop.server.requests("POST /app/event"), [](const Request& event) {
            return event.body.find("app_gamepage") != std::string::npos;
        });
    };
    for (auto _ : state) {
        const ScratchFolder data;
        const ChildProcess game(desktop.gameCommand(data.path(), "459x994"));
        const std::string window = VirtualDisplay::awaitWindow("Quorlix");
        const auto deadline = std::chrono::steady_clock::now() + 5min;
        for (std::size_t click = 0; desktop.server.requests("POST /game/levelEnd").size() < 2; ++click) {
            if (std::chrono::steady_clock::now() > deadline) return state.SkipWithError("two levels were not won");
            const Spot spot = playScreenIsUp() ? kPlayRound[click % std::size(kPlayRound)]
                                               : kHomeRound[click % std::size(kHomeRound)];
            VirtualDisplay::click(window, static_cast<int>(spot.x * kPixelsPerPoint),
                                  static_cast<int>(spot.y * kPixelsPerPoint));
        }
        std::this_thread::sleep_for(2s);
        state.counters["figure: game's peak memory through two levels, MiB (target < 160)"] = peakMebibytes(game.pid());
    }
}
BENCHMARK(firstLaunchAndTwoLevels)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
