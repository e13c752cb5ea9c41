/*
 * Measures what a frame costs while a finger drags a reward list of 500 rows up and down. A
 * scripted server supplies the friends, and the daily scene turns its reply into rows. Timing
 * starts once all rows exist, and covers the touch, the update and the traversal, but no drawing.
 */
#include <benchmark/benchmark.h>

#include "Classes/Node/Challenge/RewardListWidget.h"
#include "Classes/Scene/DailyScene.h"
#include "Stopwatch.h"
#include "data/Config.h"
#include "driver/Driver.h"

namespace {

constexpr std::size_t kRows = 500;

/// With the daily reward's own row, they fill the list.
std::string friendsReply() {
    std::string friends;
    // Starts at 1 to leave one row for the daily reward: 499 friends and that row make 500.
    for (std::size_t i = 1; i < kRows; ++i) {
        friends += (i > 1 ? "," : "") + (R"({"dollar":1.5,"name":"Friend )" + std::to_string(i)) + "\"}";
    }
    return R"({"inviteeInfos":[)" + friends + "]}";
}

void scrollingTheRewardList(benchmark::State& state) {
    support::Driver game;
    game.server.reply("GET /inviteLog/*", friendsReply());
    User::getUser()->from = User::LoginFrom::Google;
    User::getUser()->isWriteCode = true;
    Config::getConfig()->challengeOpen = true;
    game.run(DailyScene::create());
    game.waitUntil([&] { return game.findAll<RewardListWidget>().size() == kRows; });

    // The finger goes to the end of the list and back, at the pace of a brisk flick.
    constexpr float kPointsPerFrame = 30;
    constexpr float kListHeight = kRows * RewardListWidget::kHeight;
    Director& director = game.director();
    director.touchBegan({187, 50});
    float travelled = 0;
    double seconds = 0;
    for (auto _ : state) {
        travelled = std::fmod(travelled + kPointsPerFrame, 2 * kListHeight);
        seconds += secondsOf([&] {
            // The finger's height rises and falls evenly. At 0 travelled it is at 50, where the
            // touch began; at 30 it is at 80; past kListHeight it comes back down by 30 a frame.
            director.touchMoved({187, 50 + kListHeight - std::abs(kListHeight - travelled)});
            director.playFrame(kFrameSeconds);
            director.queueFrame(1);
        });
    }
    // For example, 2 s over 2400 iterations is 0.00083 s each, or 0.05 of a frame.
    state.counters["figure: scrolling 500 rewards, update and traversal / frame (target < 0.1)"] =
        seconds / static_cast<double>(state.iterations()) / kFrameSeconds;
}
BENCHMARK(scrollingTheRewardList)->Iterations(2400);

}  // namespace
