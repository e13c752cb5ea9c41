#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "board/Answers.h"
#include "board/Line.h"
#include "board/Tile.h"

namespace qx {

/// The grid and its blocks as plain data. The cells and the group table are process-wide: every Board shows the same
/// ones. A held cell names an active group that lists it and has its colour. Engine thread only.
class Board {
public:
    /// The cells of each block, by group id.
    using CellLists = std::map<int, std::vector<int>>;

    /// Empties the cells but leaves the group table as it is; resetBoard() empties both.
    Board();

    int getCols() const { return cols; }
    int getRows() const { return rows; }
    int getCounts() const { return counts; }
    /// The rows up to the highest held cell.
    int getCurrentLines() const;
    void outputBoard() const;
    void resetBoard();

    // Blocks. Ids are slot indexes, reused lowest first. With no slot free, the text "group overflow" is thrown.

    /// Places a block over the cells [from, to), whatever they hold.
    Group* addTilesGroup(int from, int to, int color, Group::Type type);
    Group* fetchGroup(int color);
    void addTile(const Tile& tile);
    /// Fills line i into row i and returns the new ids. The caller makes room first, with moveUp().
    std::vector<int> fill(const std::vector<Line>& lines);
    std::vector<int> fill(const Line& line);

    /// The live slot, not a copy.
    Group* getGroup(int id) const { return &groups_[id]; }
    int getGroupsCount() const;
    std::vector<int> getAllGroupIds() const;
    /// kNoGroup on an empty board.
    int getRandomGroupId() const;
    bool existGroup(int id) const;

    // Moves.

    /// The lowest block that can fall, by at most maxLines - 1 rows.
    Drop dropTest(int maxLines) const;
    /// Lets every block fall until none can, and returns an id for each fall.
    std::vector<int> drop();
    void drop(const Drop& fall);
    Translate translateTest(int id) const;
    /// `offset` is negative to the left, and must be within the room that translateTest() reports.
    void translate(int id, int offset);
    /// A block pushed off the board stays active, without cells.
    void moveUp(int lines);
    void moveDown(int lines);
    /// Rebuilds the cells from the group table.
    void flushTiles();

    // Clears. The tests change nothing, and answer an empty Clear for an id of no active block.

    /// A matched word: the block and all of its colour that are joined to it.
    Clear clearUnionGroupTest(int id) const;
    /// The magic wand: every block of the block's colour.
    Clear clearColorGroupTest(int id) const;
    /// The hammer: the block alone.
    Clear clearGroupTest(int id) const;
    void findOtherUnionGroup(int id, GroupIdSet& found) const;
    void findOtherLightningGroup(const GroupIdSet& ids, Strikes& lightnings) const;
    bool indexForTileIsNeighbourOfGroup(const Group& group, int index, bool sameColour) const;

    /// Removes a block. Those above it stay where they are until drop().
    void clearGroup(int id);
    void clearUnionGroup(const std::vector<int>& ids);
    void clearColorGroup(const std::vector<int>& ids);
    /// Frees the slot and leaves its cells held.
    void recoverGroup(int id);
    /// The lowest full row, or -1.
    int clearTest() const;
    /// Frees a row's blocks and shifts the cells above it down, without updating their blocks' cell lists.
    void clear(int row);

    // Saved games. The layouts are fixed: players' devices hold games in them.

    static Tile* getTilesData() { return tiles_.data(); }
    static Group* getGroupsData() { return groups_.data(); }
    static std::vector<std::uint8_t> encodeTilesData();
    /// The cell lists are not in it; they are saved beside it.
    static std::vector<std::uint8_t> encodeGroupsData();
    /// A blob of the wrong size, or with a value out of range, is refused and changes nothing. The two blobs are not
    /// checked against each other.
    static bool restoreTilesData(const void* data, std::size_t size);
    static bool restoreGroupsData(const void* data, std::size_t size, const CellLists& cellLists);

private:
    Clear withStrikes(GroupIdSet selected) const;

    int cols = kBoardCols;
    int rows = kBoardRows;
    int counts = kCellCount;

    static std::array<Tile, kCellCount> tiles_;
    static std::array<Group, kCellCount> groups_;
};

}  // namespace qx
