/*
 * Turns the two static tables into fixed-size byte blobs for saved games and back. Encoding copies
 * each entry into a record with a fixed layout, and restoring runs the other way, through
 * validRecords(). All records are checked before the first table entry is written, which is what
 * lets a refused blob leave the game untouched. Cell lists vary in length, so they travel outside
 * the group blob and are joined to their slots by id.
 */
#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

#include "board/Board.h"

namespace qx {
namespace {

static_assert(std::endian::native == std::endian::little, "saved games hold little-endian integers");

// The padding is spelled out as a member, so the encoder's initialiser sets it to zero and equal
// boards give equal bytes. With 72 cells the blob is 72 * 16 = 1152 bytes.
struct TileRecord {
    std::int32_t index;
    std::uint8_t hold;
    std::uint8_t unused[3];
    std::int32_t color;
    std::int32_t groupId;
};
static_assert(sizeof(TileRecord) == 16);

// Holds no cell list. 72 slots of 40 bytes make a blob of 2880 bytes.
struct GroupRecord {
    Group::Type type;
    std::int32_t color;
    std::int32_t groupId;
    std::uint8_t active;
    std::uint8_t unused[27];
};
static_assert(sizeof(GroupRecord) == 40);

template <class Record>
using Records = std::array<Record, kCellCount>;

template <class Record>
std::vector<std::uint8_t> toBytes(const Records<Record>& records) {
    std::vector<std::uint8_t> bytes(sizeof records);
    std::memcpy(bytes.data(), records.data(), bytes.size());
    return bytes;
}

bool isValid(const TileRecord& record, int position) {
    if (record.index != position) return false;
    // A free cell must carry the same neutral values that release() writes.
    if (record.hold == 0) return record.color == kNoColor && record.groupId == kNoGroup;
    return record.hold == 1 && isColor(record.color) && isGroupId(record.groupId);
}

bool isValid(const GroupRecord& record, int position) {
    using enum Group::Type;
    if (record.active == 0) return record.type == Plain && record.color == kNoColor && record.groupId == kNoGroup;
    // The type is copied in as raw bytes and can hold any integer, so values that name no type,
    // such as 2 to 5, are refused here.
    const bool knownType =
        record.type == Plain || record.type == Word || record.type == Lightning || record.type == Stone;
    // An active block's id must be its slot number, because the rest of the board uses the id as
    // an index into the table.
    return record.active == 1 && knownType && isColor(record.color) && record.groupId == position;
}

template <class Record>
std::optional<Records<Record>> validRecords(const void* data, std::size_t size) {
    Records<Record> records;
    // The size is compared before anything is read from the data. Copying with memcpy also means
    // the data needs no particular alignment.
    if (size != sizeof records) return std::nullopt;
    std::memcpy(records.data(), data, size);
    for (int position = 0; position < kCellCount; ++position) {
        if (!isValid(records[position], position)) return std::nullopt;
    }
    return records;
}

/// The moves rely on a block being a run of adjacent cells of one row.
bool isValidCellList(const Board::CellLists::value_type& entry) {
    const auto& [id, cells] = entry;
    // Cells 6, 7, 8 fail although they are consecutive, since 8 is in column 0 of the next row. An
    // empty list passes, as a block pushed off the board has none.
    const auto breaksRun = [](int cell, int next) { return next != cell + 1 || columnOf(next) == 0; };
    return isGroupId(id) && std::ranges::all_of(cells, isCellIndex) &&
           std::ranges::adjacent_find(cells, breaksRun) == cells.end();
}

}  // namespace

std::vector<std::uint8_t> Board::encodeTilesData() {
    Records<TileRecord> records;
    std::ranges::transform(tiles_, records.begin(), [](const Tile& tile) {
        return TileRecord{.index = tile.index, .hold = tile.hold, .color = tile.color, .groupId = tile.groupId};
    });
    return toBytes(records);
}

std::vector<std::uint8_t> Board::encodeGroupsData() {
    Records<GroupRecord> records;
    std::ranges::transform(groups_, records.begin(), [](const Group& group) {
        return GroupRecord{.type = group.type, .color = group.color, .groupId = group.groupId, .active = group.active};
    });
    return toBytes(records);
}

bool Board::restoreTilesData(const void* data, std::size_t size) {
    const auto records = validRecords<TileRecord>(data, size);
    if (!records) return false;
    for (const TileRecord& record : *records) {
        tiles_[record.index].index = record.index;
        tiles_[record.index].set(record.hold, record.color, record.groupId);
    }
    return true;
}

bool Board::restoreGroupsData(const void* data, std::size_t size, const CellLists& cellLists) {
    const auto records = validRecords<GroupRecord>(data, size);
    // The cell lists are checked before the table is touched, too.
    if (!records || !std::ranges::all_of(cellLists, isValidCellList)) return false;
    std::ranges::transform(*records, groups_.begin(), [&](const GroupRecord& record) {
        Group group;
        group.setActive(record.active, record.groupId, record.color);
        group.setType(record.type);
        // A free slot has id kNoGroup, which no accepted list can have as its key, so it stays
        // without cells. An active block with no list is restored without cells.
        if (const auto cells = cellLists.find(record.groupId); cells != cellLists.end()) group.tiles = cells->second;
        return group;
    });
    return true;
}

}  // namespace qx
