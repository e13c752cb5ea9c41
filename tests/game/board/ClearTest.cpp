/*
 * Checks which blocks a clear would select, by touch, by colour or alone, which strikes lightning
 * adds, and how removing a full row moves the rest. The functions ending in Test only report; the
 * board changes when clear is called. Expected sets are written with the ids that place returned.
 */
#include "BoardFixture.h"

using namespace qx;
using testing::IsEmpty;

namespace {

using BoardClears = BoardFixture;

TEST_F(BoardClears, AUnionFollowsTouchingBlocksOfOneColour) {
    const int x = place(0, 5, 3, kPink);
    const int y = place(1, 3, 3, kPink);
    const int z = place(1, 2, 1, kPink);
    place(0, 4, 1, kYellow);
    const int diagonal = place(2, 1, 1, kPink);
    // This is cell 8, next in number to cell 7 of x but in another row, so the two do not touch.
    const int pastTheRowsEnd = place(1, 0, 1, kPink);
    const auto before = snapshot();

    EXPECT_EQ(board.clearUnionGroupTest(x).groups, (GroupIdSet{x, y, z}));
    EXPECT_EQ(board.clearUnionGroupTest(pastTheRowsEnd).groups, GroupIdSet{pastTheRowsEnd});
    EXPECT_EQ(board.clearColorGroupTest(x).groups, (GroupIdSet{x, y, z, diagonal, pastTheRowsEnd}));
    EXPECT_EQ(board.clearGroupTest(x).groups, GroupIdSet{x});
    EXPECT_EQ(snapshot(), before);
}

TEST_F(BoardClears, LightningStrikesWhatItTouchesAndPassesOn) {
    const int word = place(0, 0, 2, kPink);
    const int first = place(0, 2, 2, kPink, Type::Lightning);
    const int purple = place(0, 4, 1, kPurple);
    const int second = place(1, 3, 1, kYellow, Type::Lightning);
    const int green = place(2, 3, 2, kGreen);
    // It touches the struck green block but no lightning, so it is missing from the chain: a
    // strike does not spread by colour.
    place(2, 5, 1, kGreen);
    // The two lightnings strike each other, yet each appears once as a striker, so the chain ends.
    // It is the same from whichever end it starts.
    const Strikes chain{{first, {word, purple, second}}, {second, {first, green}}};

    EXPECT_EQ(board.clearUnionGroupTest(word).groups, (GroupIdSet{word, first}));
    EXPECT_EQ(board.clearUnionGroupTest(word).lightnings, chain);
    EXPECT_EQ(board.clearColorGroupTest(word).lightnings, chain);
    EXPECT_EQ(board.clearGroupTest(second).lightnings, chain);
    EXPECT_THAT(board.clearGroupTest(word).lightnings, IsEmpty());
    EXPECT_THAT(board.clearGroupTest(place(8, 7, 1, kPink, Type::Lightning)).lightnings, IsEmpty());
}

TEST_F(BoardClears, AnIdOfNoBlockSelectsNothing) {
    place(0, 0, 1);
    // No id at all, a free slot, and one past the last slot, 71.
    for (int id : {kNoGroup, 1, kCellCount}) {
        EXPECT_THAT(board.clearUnionGroupTest(id).groups, IsEmpty());
        EXPECT_THAT(board.clearColorGroupTest(id).groups, IsEmpty());
        EXPECT_THAT(board.clearGroupTest(id).groups, IsEmpty());
    }
}

TEST_F(BoardClears, ClearingAFullRowShiftsTheCellsAboveIt) {
    const int low = place(0, 0, 1, kYellow);
    const int half = place(1, 0, 4);
    const int top = place(8, 2, 1, kPink);
    EXPECT_EQ(board.clearTest(), -1);
    place(1, 4, 4);
    ASSERT_EQ(board.clearTest(), 1);
    // With true passed, cell 15 counts although the block ends at 11 in the same row, while cell
    // 0, right below the block's first cell, does not.
    EXPECT_TRUE(board.indexForTileIsNeighbourOfGroup(*board.getGroup(half), 15, true));
    EXPECT_FALSE(board.indexForTileIsNeighbourOfGroup(*board.getGroup(half), 0, true));

    board.clear(1);

    EXPECT_EQ(board.getAllGroupIds(), (std::vector{low, top}));
    EXPECT_FALSE(board.existGroup(half));
    // The cells above move down by exactly one row, 66 - 8 = 58, and do not fall further; the
    // index stored in the tile has to follow.
    EXPECT_EQ(cell(58).getGroupId(), top);
    EXPECT_EQ(cell(58).index, 58);
    EXPECT_EQ(board.getCurrentLines(), 8);
}

}  // namespace
