/*
 * Checks the saved form of the board against bytes written out by hand. The fixture builds a tile
 * blob of 72 records of 16 bytes and a group blob of 72 records of 40; the tests encode a matching
 * board, restore the bytes, or damage one of them. The group blob does not list a block's cells,
 * so these are passed in separately.
 */
#include "BoardFixture.h"

using namespace qx;

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Damage {
    std::size_t offset;
    std::uint8_t value;
};

// The blob is taken by value, so the fixture's bytes stay intact for the next case.
Bytes damaged(Bytes blob, Damage damage) {
    blob[damage.offset] = damage.value;
    return blob;
}

/// A saved board with a green word in cells 0-1 and a yellow stone in cell 2, spelt out byte by byte.
class BoardBlobs : public BoardFixture {
protected:
    BoardBlobs() {
        // Four fields of four bytes, low byte first: index, held flag, colour, id. A free cell has
        // -1, four bytes of 0xFF, as colour and id.
        append(tiles, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 16);
        append(tiles, {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 16);
        append(tiles, {2, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0}, 16);
        for (std::uint8_t i = 3; i < 72; ++i) append(tiles, {i, 0, 0, 0, 0, 0, 0, 0, X, X, X, X, X, X, X, X}, 16);

        // Type, colour and id take four bytes apiece and byte 12 is the active flag; append pads
        // the rest with zeros.
        append(groups, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 40);
        append(groups, {7, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 1}, 40);
        for (int i = 2; i < 72; ++i) append(groups, {0, 0, 0, 0, X, X, X, X, X, X, X, X, 0}, 40);
    }

    static void append(Bytes& blob, Bytes record, std::size_t size) {
        record.resize(size);
        blob.insert(blob.end(), record.begin(), record.end());
    }

    static bool restoreTiles(const Bytes& blob) { return Board::restoreTilesData(blob.data(), blob.size()); }
    static bool restoreGroups(const Bytes& blob, const Board::CellLists& lists = {}) {
        return Board::restoreGroupsData(blob.data(), blob.size(), lists);
    }

    static constexpr std::uint8_t X = 0xFF;
    Bytes tiles;
    Bytes groups;
};

TEST_F(BoardBlobs, AreWrittenAndReadInTheSavedLayout) {
    place(0, 0, 2, kGreen, Type::Word);
    place(0, 2, 1, kYellow, Type::Stone);
    EXPECT_EQ(Board::encodeTilesData(), tiles);
    EXPECT_EQ(Board::encodeGroupsData(), groups);

    const auto saved = snapshot();
    place(4, 4, 4);
    // Restoring ignores bytes 13 to 39 of a group record, so junk there must not show in the
    // snapshot.
    std::fill(groups.begin() + 13, groups.begin() + 40, 0xA5);
    ASSERT_TRUE(restoreTiles(tiles));
    ASSERT_TRUE(restoreGroups(groups, {{0, {0, 1}}, {1, {2}}}));
    EXPECT_EQ(snapshot(), saved);
}

TEST_F(BoardBlobs, ABlockMissingFromTheMapHasNoCellsAndNeverFalls) {
    ASSERT_TRUE(restoreTiles(tiles));
    ASSERT_TRUE(restoreGroups(groups, {{0, {0, 1}}}));
    EXPECT_TRUE(cellsOf(1).empty());
    EXPECT_TRUE(board.drop().empty());
}

TEST_F(BoardBlobs, DamageIsRefusedAndChangesNothing) {
    place(3, 3, 3, kPink);
    const auto before = snapshot();

    for (std::size_t size : {0, 1151, 1153}) EXPECT_FALSE(restoreTiles(Bytes(size)));
    EXPECT_FALSE(restoreGroups({groups.begin(), groups.end() - 1}));
    // Index, flag, colour, id, and the last cell's id.
    for (Damage damage : {Damage{0, 72}, {4, 2}, {8, 4}, {12, 72}, {1151, 0}}) {
        // Byte 1151 is the top byte of the last id, so a 0 there turns -1 into 16777215.
        EXPECT_FALSE(restoreTiles(damaged(tiles, damage))) << damage.offset;
    }
    // Type, colour, id, flag, and the last slot active without a colour.
    for (Damage damage : {Damage{0, 2}, {4, 4}, {8, 1}, {12, 2}, {2852, 1}}) {
        // Offset 2852 is 71 * 40 + 12, the last slot's active flag. Leaving out the cell lists is
        // allowed, so the refusal is due to the damaged byte.
        EXPECT_FALSE(restoreGroups(damaged(groups, damage))) << damage.offset;
    }
    // Past the end, negative, with a gap, repeated, and across a row's edge: 7 closes row 0 and 8
    // opens row 1.
    for (const std::vector<int>& cells : {std::vector{72}, {-1, 0}, {0, 2}, {1, 1}, {7, 8}}) {
        EXPECT_FALSE(restoreGroups(groups, {{0, cells}})) << cells.front();
    }
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
