#include <benchmark/benchmark.h>

#include "Stopwatch.h"
#include "board/Board.h"

namespace {

/// As many blocks as there can be. The lower four rows are one union with lightning along its top, so the clear takes
/// five rows and every block above them falls.
void fillBoard(qx::Board& board) {
    using enum qx::Group::Type;
    board.resetBoard();
    for (int index = 0; index < qx::kCellCount; ++index) {
        const int row = qx::rowOf(index);
        board.addTilesGroup(index, index + 1, row < 4 ? qx::kGreen : qx::kPink, row == 3 ? Lightning : Word);
    }
}

void clearAndDrop(qx::Board& board) {
    const qx::Clear clear = board.clearUnionGroupTest(0);
    for (int id : clear.groups) board.clearGroup(id);
    for (const auto& [striker, hit] : clear.lightnings) {
        for (int id : hit) board.clearGroup(id);
    }
    benchmark::DoNotOptimize(board.drop());
}

void unionClearAndDropOnAFullBoard(benchmark::State& state) {
    qx::Board board;
    double total = 0;
    for (auto _ : state) {
        fillBoard(board);
        const double taken = secondsOf([&] { clearAndDrop(board); });
        state.SetIterationTime(taken);
        total += taken;
    }
    state.counters["figure: union test, clear and drop, % of a frame (target < 1)"] =
        benchmark::Counter(100 * total / kFrameSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(unionClearAndDropOnAFullBoard)->UseManualTime();

}  // namespace
