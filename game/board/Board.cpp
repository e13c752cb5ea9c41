/*
 * Keeps the grid and the group table in step while blocks are added, listed and reset. A block is
 * recorded twice, as a list of cells in its group slot and as an id and colour in each held cell,
 * so code that places one must write both. New lines pass from fill() through addTilesGroup() to
 * fetchGroup(), which picks the slot. Since both tables are static, constructing a second Board
 * empties the cells of the first.
 */
#include "board/Board.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

namespace qx {

constinit std::array<Tile, kCellCount> Board::tiles_;
std::array<Group, kCellCount> Board::groups_;

Board::Board() {
    // The static cells start with index -1 and get their places here. Later writes through
    // release(), set() or assignment leave the index alone.
    for (int index = 0; index < counts; ++index) {
        tiles_[index].index = index;
        tiles_[index].release();
    }
}

// Searches from the top right down. With cell 17 the highest held, rowOf(17) is 2 and the answer
// is 3.
int Board::getCurrentLines() const {
    const auto highest = std::ranges::find_if(tiles_.rbegin(), tiles_.rend(), &Tile::isHold);
    return highest == tiles_.rend() ? 0 : rowOf(highest->index) + 1;
}

void Board::outputBoard() const {
    std::string text = "\n";
    for (int row = rows - 1; row >= 0; --row) {
        text += "\n\t";
        for (int column = 0; column < cols; ++column) {
            const Tile& tile = tiles_[row * cols + column];
            text += (tile.hold ? std::to_string(tile.groupId) : " x ") + '\t';
        }
        text += '\n';
    }
    std::cout << text << "\n\n";
}

void Board::resetBoard() {
    groups_.fill(Group(kNoGroup));
    for (Tile& tile : tiles_) tile.release();
}

// A slot's position becomes the block's id. What is thrown is a const char*, which a handler for
// std::exception doesn't catch.
Group* Board::fetchGroup(int color) {
    const auto slot = std::ranges::find(groups_, false, &Group::active);
    if (slot == groups_.end()) throw "group overflow";
    slot->setActive(true, static_cast<int>(slot - groups_.begin()), color);
    return &*slot;
}

Group* Board::addTilesGroup(int from, int to, int color, Group::Type type) {
    Group* group = fetchGroup(color);
    for (int index = from; index < to; ++index) {
        group->tiles.push_back(index);
        if (isCellIndex(index)) tiles_[index].set(true, color, group->groupId);
    }
    group->setType(type);
    return group;
}

void Board::addTile(const Tile& tile) {
    if (isCellIndex(tile.index)) tiles_[tile.index] = tile;
}

std::vector<int> Board::fill(const std::vector<Line>& lines) {
    std::vector<int> ids;
    int rowStart = 0;
    // The style at column 3 with length 2 in the second line starts at 8 + 3 = 11 and covers cells
    // 11 and 12.
    for (const Line& line : lines) {
        for (const Style& style : line.getStyles()) {
            const int from = rowStart + style.col;
            ids.push_back(addTilesGroup(from, from + style.length, style.color, style.type)->groupId);
        }
        rowStart += cols;
    }
    return ids;
}

std::vector<int> Board::fill(const Line& line) {
    return fill(std::vector{line});
}

int Board::getGroupsCount() const {
    return static_cast<int>(std::ranges::count_if(groups_, &Group::isActive));
}

std::vector<int> Board::getAllGroupIds() const {
    std::vector<int> ids;
    for (const Group& group : groups_) {
        if (group.active) ids.push_back(group.groupId);
    }
    return ids;
}

int Board::getRandomGroupId() const {
    const std::vector<int> ids = getAllGroupIds();
    // The check for an empty list also keeps the remainder from dividing by zero.
    return ids.empty() ? kNoGroup : ids[std::rand() % ids.size()];
}

bool Board::existGroup(int id) const {
    return std::ranges::find(groups_, id, &Group::groupId) != groups_.end();
}

}  // namespace qx
