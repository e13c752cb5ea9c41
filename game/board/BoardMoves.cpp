/*
 * Moves blocks by changing their cell lists and cells together. A single block moves through
 * shift(), after dropTest() or translateTest() has measured its room. Whole-board moves change
 * every list first and then rebuild the cells with flushTiles().
 */
#include <algorithm>
#include <span>

#include "board/Board.h"

namespace qx {
namespace {

// One fall covers at most 7 rows, so a block with 8 free rows beneath it falls twice and drop()
// lists its id twice.
constexpr int kDropTestLines = 8;

bool isFree(int index) {
    // Places off the board count as not free, which makes the floor stop a fall.
    return isCellIndex(index) && !Board::getTilesData()[index].hold;
}

int fallDistance(const Group& group, int maxLines) {
    // all_of() is true for an empty list, so a block without cells would otherwise seem able to
    // fall.
    if (!group.active || group.tiles.empty()) return 0;
    const auto fitsLowerBy = [&](int lines) {
        return std::ranges::all_of(group.tiles, [&](int index) { return isFree(index - lines * kBoardCols); });
    };
    int distance = 0;
    while (distance + 1 < maxLines && fitsLowerBy(distance + 1)) ++distance;
    return distance;
}

/// Counts the free cells next to `edge` in the direction `step`, up to `limit`.
int freeRun(int edge, int step, int limit) {
    int count = 0;
    while (count < limit && isFree(edge + (count + 1) * step)) ++count;
    return count;
}

void shift(Group& group, int offset) {
    const std::span tiles(Board::getTilesData(), kCellCount);
    // All old cells are released before any new one is set. Moving cells 10 and 11 by 1 in a
    // single pass would set 11 and then release it again.
    for (int index : group.tiles) tiles[index].release();
    for (int& index : group.tiles) {
        index += offset;
        tiles[index].set(true, group.color, group.groupId);
    }
}

}  // namespace

Drop Board::dropTest(int maxLines) const {
    int examined = kNoGroup;
    for (const Tile& tile : tiles_) {
        if (!tile.hold || tile.groupId == examined) continue;
        examined = tile.groupId;
        if (const int distance = fallDistance(groups_[examined], maxLines); distance > 0) return {examined, distance};
    }
    return {kNoGroup, -1};
}

std::vector<int> Board::drop() {
    std::vector<int> fallen;
    // The search restarts from the bottom after each fall, because that fall may have made room
    // for a block above.
    for (Drop fall = dropTest(kDropTestLines); fall.getGroupId() != kNoGroup; fall = dropTest(kDropTestLines)) {
        fallen.push_back(fall.getGroupId());
        drop(fall);
    }
    return fallen;
}

void Board::drop(const Drop& fall) {
    if (fall.getGroupId() != kNoGroup) shift(groups_[fall.getGroupId()], -fall.getLine() * cols);
}

Translate Board::translateTest(int id) const {
    const std::vector<int>& cells = groups_[id].tiles;
    if (cells.empty()) return {kNoGroup, 0, 0};
    const int first = cells.front();
    const int last = cells.back();
    // The limits keep a run within its row. Cells 10 and 11 have columns 2 and 3, so at most 2
    // cells are counted to the left and 7 - 3 = 4 to the right.
    return {id, freeRun(first, -1, columnOf(first)), freeRun(last, 1, cols - 1 - columnOf(last))};
}

void Board::translate(int id, int offset) {
    shift(groups_[id], offset);
}

void Board::moveUp(int lines) {
    for (Group& group : groups_) {
        for (int& index : group.tiles) index += lines * cols;
        // Cells pushed off are forgotten, so a later moveDown() doesn't bring them back.
        std::erase_if(group.tiles, [](int index) { return !isCellIndex(index); });
    }
    flushTiles();
}

void Board::moveDown(int lines) {
    moveUp(-lines);
}

void Board::flushTiles() {
    for (Tile& tile : tiles_) tile.release();
    for (const Group& group : groups_) {
        for (int index : group.tiles) {
            if (isCellIndex(index)) tiles_[index].set(true, group.color, group.groupId);
        }
    }
}

}  // namespace qx
