/*
 * Tries filling, slot reuse and movement on small fixed boards, then runs a random walk over the
 * board's operations. In the walk, step performs one action, and checkInvariants rebuilds the
 * cells from the block slots and compares them with the real ones. Cells are numbered row by row
 * from the bottom, 8 to a row and 72 in all. A block's id is the number of its slot and does not
 * depend on where the block lies.
 */
#include <random>
#include <set>

#include "BoardFixture.h"

using namespace qx;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using BoardBlocks = BoardFixture;

TEST_F(BoardBlocks, LinesFillRowsFromTheBottom) {
    EXPECT_EQ(board.getCurrentLines(), 0);
    Line bottom;
    bottom.addStyle({0, 3, kPurple, Type::Word});
    bottom.addStyle({5, 2, kGreen, Type::Plain});
    Line top;
    // The second line starts at cell 8, so column 9 lands on 8 + 9 = 17, which is in row 2. Two
    // lines therefore count as three.
    top.addStyle({9, 1, kPink, Type::Stone});

    EXPECT_THAT(board.fill({bottom, top}), ElementsAre(0, 1, 2));

    EXPECT_THAT(cellsOf(0), ElementsAre(0, 1, 2));
    EXPECT_THAT(cellsOf(1), ElementsAre(5, 6));
    EXPECT_THAT(cellsOf(2), ElementsAre(17));
    EXPECT_EQ(cell(2).getColor(), kPurple);
    EXPECT_EQ(board.getGroup(2)->getType(), Type::Stone);
    EXPECT_EQ(board.getCurrentLines(), 3);
}

TEST_F(BoardBlocks, SlotsAreReusedLowestFirstUntilNoneIsFree) {
    for (int index = 0; index < kCellCount; ++index) place(0, index, 1);
    const auto full = snapshot();
    EXPECT_THROW(place(0, 0, 1, kPink), const char*);
    EXPECT_EQ(snapshot(), full);

    // The ids are given out of order on purpose: slot 7 must be handed out before 40, even to a
    // block that lies in cell 40.
    board.clearColorGroup({40, 7});
    EXPECT_EQ(board.getGroupsCount(), 70);
    EXPECT_EQ(place(0, 40, 1), 7);
    EXPECT_EQ(board.fetchGroup(kPink)->getGroupId(), 40);
}

TEST_F(BoardBlocks, AnAddedTileGoesToTheCellOfItsIndex) {
    Tile tile(9);
    tile.set(true, kPink, 3);
    board.addTile(tile);
    EXPECT_EQ(cell(9), tile);
    EXPECT_FALSE(cell(0).isHold());
}

TEST_F(BoardBlocks, ANewBoardEmptiesTheCellsButKeepsTheSlots) {
    const int id = place(0, 0, 2);
    // Constructing a Board frees the shared cells but leaves the slots active, so the two disagree
    // until resetBoard is called.
    const Board second;
    EXPECT_FALSE(cell(0).isHold());
    EXPECT_THAT(second.getAllGroupIds(), ElementsAre(id));
}

TEST_F(BoardBlocks, ARandomIdIsOfAnActiveBlock) {
    EXPECT_EQ(board.getRandomGroupId(), kNoGroup);
    for (int column = 0; column < 3; ++column) place(0, column, 1);
    board.clearGroup(1);
    std::set<int> drawn;
    for (int i = 0; i < 50; ++i) drawn.insert(board.getRandomGroupId());
    EXPECT_THAT(drawn, ElementsAre(0, 2));
}

TEST_F(BoardBlocks, TheDumpListsTheTopRowFirst) {
    place(0, 0, 2);
    const std::string freeRow = "\t x \t x \t x \t x \t x \t x \t x \t x \t\n\n";
    std::string expected = "\n\n";
    for (int row = 1; row < kBoardRows; ++row) expected += freeRow;
    expected += "\t0\t0\t x \t x \t x \t x \t x \t x \t\n\n\n";

    testing::internal::CaptureStdout();
    board.outputBoard();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
}

using BoardMoves = BoardFixture;

TEST_F(BoardMoves, TheLowestBlockFallsFirstAndOneHeldCellCarriesABlock) {
    place(0, 3, 1);
    const int carried = place(1, 2, 3);
    const int high = place(3, 0, 3);
    const int right = place(2, 5, 2);
    const int left = place(2, 0, 2);
    EXPECT_EQ(board.dropTest(1).getGroupId(), kNoGroup);

    // The order follows the cells, not the ids: left was placed after right but lies before it in
    // row 2. Had high gone first, left would have stopped it in row 3; instead it sinks to row 2
    // and rests on cell 10, which the carried block holds.
    EXPECT_THAT(board.drop(), ElementsAre(left, right, high));

    EXPECT_THAT(cellsOf(carried), ElementsAre(10, 11, 12));
    EXPECT_THAT(cellsOf(right), ElementsAre(5, 6));
    EXPECT_THAT(cellsOf(high), ElementsAre(16, 17, 18));
}

TEST_F(BoardMoves, AFallFromTheTopRowTakesTwoSteps) {
    const int id = place(8, 0, 2);
    // The first step out of row 8 ends in row 7 although the rows below are free, and a second one
    // reaches the bottom. drop lists steps rather than blocks, so the id appears twice.
    EXPECT_EQ(board.dropTest(8).getLine(), 7);
    EXPECT_THAT(board.drop(), ElementsAre(id, id));
    EXPECT_THAT(cellsOf(id), ElementsAre(0, 1));
}

TEST_F(BoardMoves, ABlockSlidesUpToItsNeighboursAndItsRowsEdges) {
    const int id = place(1, 3, 2);
    // The pair is the room to the left and to the right: columns 3 and 4 of 8 leave 3 on both
    // sides.
    EXPECT_EQ(board.translateTest(id).getTranslate(), std::pair(3, 3));
    board.translate(id, -3);
    EXPECT_THAT(cellsOf(id), ElementsAre(8, 9));

    const int neighbour = place(1, 2, 1);
    EXPECT_FALSE(board.translateTest(id).enabled());
    EXPECT_EQ(board.translateTest(neighbour).getTranslate(), std::pair(0, 5));
}

TEST_F(BoardMoves, ABlockPushedOffTheBoardStaysActiveWithoutCells) {
    const int top = place(8, 0, 2);
    const int bottom = place(0, 4, 1);
    board.moveUp(1);
    // Leaving the board does not free the slot, so code that walks the active blocks can meet one
    // with no cells.
    EXPECT_THAT(cellsOf(top), IsEmpty());
    EXPECT_EQ(board.translateTest(top).getGroupId(), kNoGroup);
    EXPECT_THAT(cellsOf(bottom), ElementsAre(12));

    board.moveDown(2);
    EXPECT_EQ(board.getCurrentLines(), 0);
    EXPECT_EQ(board.getGroupsCount(), 2);
}

class BoardWalk : public BoardFixture {
protected:
    // Gives 0 to bound - 1, so bound must be positive. A plain remainder, unlike the standard
    // distributions, gives the same walk with any standard library.
    int below(int bound) { return static_cast<int>(random_() % bound); }

    void addLine() {
        constexpr Type kTypes[] = {Type::Plain, Type::Word, Type::Lightning, Type::Stone};
        Line line;
        for (int column = below(2), length = 1 + below(4); column + length <= kBoardCols; length = 1 + below(4)) {
            line.addStyle({column, length, below(pBoardColorCount), kTypes[below(4)]});
            column += length + below(2);
        }
        // The rows must move up first, because fill writes from the bottom row.
        board.moveUp(1);
        board.fill(line);
    }

    void slide(int id) {
        const auto [left, right] = board.translateTest(id).getTranslate();
        // The shift runs from -left to right: with 3 free on both sides, 0 to 6 becomes -3 to 3.
        board.translate(id, below(left + right + 1) - left);
    }

    void remove(const Clear& clear) {
        for (int id : clear.groups) board.clearGroup(id);
        // A strike can name a block that the loop above has already cleared, such as the
        // lightning's neighbour of the same colour, so clearing has to bear repeated ids.
        for (const auto& [striker, hit] : clear.lightnings) board.clearUnionGroup({hit.begin(), hit.end()});
    }

    void saveAndRestore() {
        const auto before = snapshot();
        const auto tiles = Board::encodeTilesData();
        const auto groups = Board::encodeGroupsData();
        // The group blob holds no cells, so the lists have to be taken before the reset.
        const auto lists = cellLists();
        board.resetBoard();
        ASSERT_TRUE(Board::restoreTilesData(tiles.data(), tiles.size()));
        ASSERT_TRUE(Board::restoreGroupsData(groups.data(), groups.size(), lists));
        ASSERT_EQ(snapshot(), before);
    }

    void settle() {
        board.drop();
        // The bottom row is tested first, which keeps index - kBoardCols from going negative.
        const auto isCarried = [](int index) { return index < kBoardCols || cell(index - kBoardCols).isHold(); };
        for (int id : board.getAllGroupIds()) ASSERT_TRUE(std::ranges::any_of(cellsOf(id), isCarried));
    }

    void step() {
        const std::vector<int> ids = board.getAllGroupIds();
        // A line is added only while the top row is free. Otherwise moveUp would push blocks off
        // the board, and checkInvariants, which calls front() on the cells of an active block,
        // needs at least one.
        if (ids.empty() || (below(2) == 0 && board.getCurrentLines() < kBoardRows)) return addLine();
        const int id = ids[below(std::ssize(ids))];
        switch (below(9)) {
            case 0:
                return remove(board.clearUnionGroupTest(id));
            case 1:
                return remove(board.clearColorGroupTest(id));
            case 2:
                return remove(board.clearGroupTest(id));
            case 3:
                return saveAndRestore();
            case 4:
            case 5:
                return slide(id);
            default:
                return settle();
        }
    }

    /// The cells must be exactly what the slots say, with no cell in two blocks.
    void checkInvariants() const {
        std::vector<Tile> expected;
        for (int index = 0; index < kCellCount; ++index) expected.emplace_back(index);
        for (int id = 0; id < kCellCount; ++id) {
            const Group& group = *board.getGroup(id);
            if (!group.isActive()) {
                ASSERT_EQ(group, Group(kNoGroup));
                continue;
            }
            ASSERT_EQ(group.getGroupId(), id);
            ASSERT_TRUE(std::ranges::is_sorted(group.tiles));
            // With the cells sorted, comparing the first and the last is enough to prove that the
            // whole block lies in one row.
            ASSERT_EQ(rowOf(group.tiles.front()), rowOf(group.tiles.back()));
            for (int index : group.tiles) {
                ASSERT_FALSE(expected[index].isHold());
                expected[index].set(true, group.getColor(), id);
            }
        }
        ASSERT_EQ(snapshot().first, expected);
    }

private:
    std::mt19937 random_{2024};
};

TEST_F(BoardWalk, RandomPlayKeepsCellsAndBlocksInAgreement) {
    // An ASSERT leaves only the helper that it stands in, so the loop itself has to stop at the
    // first failure.
    for (int i = 0; i < 5000 && !HasFailure(); ++i) {
        SCOPED_TRACE(i);
        step();
        checkInvariants();
    }
}

}  // namespace
