/*
 * Works out which blocks a clear would take, and removes blocks or rows. The three tests choose
 * the first blocks by different rules, then share withStrikes() to follow lightning from block to
 * block. They only collect ids, so a caller can show the result before it passes the ids to the
 * clearing methods. The searches find neighbours through the cells and colours through the group
 * table, so both must agree when they run.
 */
#include <algorithm>
#include <span>

#include "board/Board.h"

namespace qx {
namespace {

// The range is tested first, so kNoGroup never indexes the table.
bool isBlock(int id) {
    return isGroupId(id) && Board::getGroupsData()[id].active;
}

/// Visits the held cells of other blocks that touch the group's: right, left, below and above each in turn.
void forEachTouchingTile(const Group& group, auto visit) {
    const auto offer = [&](int index) {
        if (!isCellIndex(index)) return;
        const Tile& tile = Board::getTilesData()[index];
        if (tile.hold && tile.groupId != group.groupId) visit(tile);
    };
    for (int index : group.tiles) {
        // Without the column tests a step sideways would wrap: cell 7 ends row 0, and 7 + 1 = 8
        // starts row 1. Steps up and down off the board are caught in offer().
        if (columnOf(index) < kBoardCols - 1) offer(index + 1);
        if (columnOf(index) > 0) offer(index - 1);
        offer(index - kBoardCols);
        offer(index + kBoardCols);
    }
}

std::span<Tile> tilesOfRow(int row) {
    return {Board::getTilesData() + row * kBoardCols, kBoardCols};
}

}  // namespace

Clear Board::clearUnionGroupTest(int id) const {
    if (!isBlock(id)) return {};
    // The set starts with the block itself, so that its neighbours don't find it again and search
    // from it a second time.
    GroupIdSet selected{id};
    findOtherUnionGroup(id, selected);
    return withStrikes(std::move(selected));
}

Clear Board::clearColorGroupTest(int id) const {
    if (!isBlock(id)) return {};
    GroupIdSet selected{id};
    for (const Group& group : groups_) {
        if (group.active && group.color == groups_[id].color) selected.insert(group.groupId);
    }
    return withStrikes(std::move(selected));
}

Clear Board::clearGroupTest(int id) const {
    return isBlock(id) ? withStrikes({id}) : Clear{};
}

// Blocks that are only struck appear in the lightnings and not in the groups.
Clear Board::withStrikes(GroupIdSet selected) const {
    Clear answer{.groups = std::move(selected)};
    findOtherLightningGroup(answer.groups, answer.lightnings);
    return answer;
}

void Board::findOtherUnionGroup(int id, GroupIdSet& found) const {
    const Group& group = groups_[id];
    forEachTouchingTile(group, [&](const Tile& tile) {
        // insert() reports true only for a block not seen before, which ends the recursion when
        // joined blocks form a ring.
        if (tile.color == group.color && found.insert(tile.groupId).second) findOtherUnionGroup(tile.groupId, found);
    });
}

void Board::findOtherLightningGroup(const GroupIdSet& ids, Strikes& lightnings) const {
    for (int id : ids) {
        if (groups_[id].type != Group::Type::Lightning || lightnings.contains(id)) continue;
        GroupIdSet hit;
        // A strike hits touching blocks of any colour. If lightning 3 touches 5 and lightning 9,
        // the entry for 3 is {5, 9}, and the recursion then adds an entry for 9 that includes 3.
        forEachTouchingTile(groups_[id], [&](const Tile& tile) { hit.insert(tile.groupId); });
        if (hit.empty()) continue;
        // Entered before the strike is passed on, so that lightning blocks which hit each other strike once.
        lightnings[id] = hit;
        findOtherLightningGroup(hit, lightnings);
    }
}

bool Board::indexForTileIsNeighbourOfGroup(const Group& group, int index, bool sameColour) const {
    if (!tiles_[index].hold || group.tiles.empty()) return false;
    return !sameColour || tiles_[index].color == tiles_[group.tiles.front()].color;
}

void Board::clearGroup(int id) {
    if (!isBlock(id)) return;
    // The cells must be released before recoverGroup(), which empties the list that names them.
    for (int index : groups_[id].tiles) {
        if (isCellIndex(index)) tiles_[index].release();
    }
    recoverGroup(id);
}

void Board::clearUnionGroup(const std::vector<int>& ids) {
    // An id that occurs twice is harmless, since the block is no longer active the second time.
    for (int id : ids) clearGroup(id);
}

void Board::clearColorGroup(const std::vector<int>& ids) {
    clearUnionGroup(ids);
}

void Board::recoverGroup(int id) {
    if (isBlock(id)) groups_[id].setActive(false, kNoGroup, kNoColor);
}

int Board::clearTest() const {
    for (int row = 0; row < rows; ++row) {
        if (std::ranges::all_of(tilesOfRow(row), &Tile::isHold)) return row;
    }
    return -1;
}

void Board::clear(int row) {
    // Runs before the shift, while the row's cells still name their blocks. A block of three cells
    // is recovered once, and the later calls find it inactive.
    for (const Tile& tile : tilesOfRow(row)) recoverGroup(tile.groupId);
    // Going upwards, each cell is read before it is overwritten. For row 2, cell 16 takes the
    // contents of 24, and so on up to cell 63, which takes those of 71.
    for (int index = row * cols; index < counts - cols; ++index) tiles_[index] = tiles_[index + cols];
    for (Tile& tile : tilesOfRow(rows - 1)) tile.release();
}

}  // namespace qx
