/*
 * Measures the play screen in three states: while it is built, while a full board is covered in
 * effects, and while nothing happens. The two board benchmarks share one layout and one frame
 * function, which updates and traverses the scene but does not rasterise it. Setting up always
 * stays outside the measured spans.
 */
#include <benchmark/benchmark.h>

#include "Stopwatch.h"
#include "allocations/Allocations.h"
#include "driver/PlayDriver.h"

using support::PlayDriver;

namespace {

/// What a frame does before anything is rasterised.
void updateAndTraverse() {
    PlayDriver::director().playFrame(static_cast<float>(kFrameSeconds));
    benchmark::DoNotOptimize(&PlayDriver::director().queueFrame(1));
}

/// Eight rows of two-cell blocks, with a word and a lightning block by turns.
std::vector<support::Block> fullBoard() {
    std::vector<support::Block> blocks;
    for (int i = 0; i < 32; ++i) {
        // Adding the row number shifts the pattern by one in each row, so the kinds alternate
        // downwards too: block 0 has a word, and block 4, right after the first row, is lightning.
        const bool lightning = (i + i / 4) % 2 == 1;
        blocks.push_back(
            {i / 4, i % 4 * 2, 2, i % pBoardColorCount, lightning ? "" : "word", qx::Group::Type::Lightning});
    }
    return blocks;
}

void buildThePlayScreen(benchmark::State& state) {
    PlayDriver game;
    game.startMission();
    double seconds = 0;
    for (auto _ : state) {
        seconds += secondsOf([] { benchmark::DoNotOptimize(GameScene::create(GameScene::Mode::Mission, false)); });
        // Runs outside the timed call, so that changing scenes is not charged to the building.
        game.run(make<ContainerScene>());
    }
    // A build that takes 0.05 s counts as 0.05 * 60 = 3 frames.
    state.counters["figure: building the play screen, frames (target <= 3)"] =
        benchmark::Counter(seconds / kFrameSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(buildThePlayScreen)->Iterations(100);

void stormOnAFullBoard(benchmark::State& state) {
    PlayDriver game;
    game.startSurvival();
    game.setBoard(fullBoard());
    BoardNode& board = game.board();
    for (const TileNode* tile : board.tiles()) {
        for (const auto& [striker, hits] : board.getModel().clearGroupTest(tile->getGroupId()).lightnings) {
            // The test of one block can also list strikes by others. Keeping only its own stops
            // the same bolts from being shown again for another block.
            if (striker == tile->getGroupId()) board.showlightningNode(striker, hits);
        }
    }
    constexpr int kFramesOfABurst = 20;
    double seconds = 0;
    for (auto _ : state) {
        // The bursts are started off the clock; what is timed is the 20 frames in which they play.
        for (const TileNode* tile : board.tiles()) board.playTileBoomDB(tile->getGroup(), {});
        for (int frame = 0; frame < kFramesOfABurst; ++frame) seconds += secondsOf(updateAndTraverse);
        game.step(kFramesOfABurst);
    }
    // With 30 iterations and 0.3 s in all, a frame takes 0.3 / 30 / 20 = 0.0005 s, which is 3 % of
    // a frame.
    state.counters["figure: full board with bolts and bursts, % of a frame (target <= 5)"] =
        benchmark::Counter(100 * seconds / kFramesOfABurst / kFrameSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(stormOnAFullBoard)->Iterations(30);

void idleBoard(benchmark::State& state) {
    PlayDriver game;
    game.startSurvival();
    game.setBoard(fullBoard());
    // Two seconds of frames for the board to settle. With the 1200 timed ones that makes 22
    // seconds.
    for (int frame = 0; frame < 120; ++frame) updateAndTraverse();
    const std::size_t before = support::allocationCount();
    std::size_t allocations = 0;
    for (auto _ : state) {
        updateAndTraverse();
        // Overwritten in each round, so the last value spans the whole loop but nothing that
        // happens after it.
        allocations = support::allocationCount() - before;
    }
    state.counters["figure: allocations of an idle board (target 0)"] = static_cast<double>(allocations);
}
// Short of the half minute after which the screen offers help.
BENCHMARK(idleBoard)->Iterations(1200);

}  // namespace
