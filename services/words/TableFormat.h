#pragma once

#include <cstdint>

/// The layout of words.table, which the build writes and the service maps: a Header, the Forms in alphabetical order,
/// the Rows, every row's columns (uint16), every row's weights (uint8), then the forms' zero-ended spellings.
namespace services::table {

inline constexpr uint32_t kMagic = 0x31545751;  // "QWT1"

struct Header {
    uint32_t magic;
    uint32_t formCount;
    uint32_t rowCount;
    uint32_t entryCount;
    uint32_t spellingBytes;
};

/// One spelling that the scorer knows: "mouse" and "mice" are two forms with one row.
struct Form {
    uint32_t spelling;  ///< Offset into the spellings.
    uint32_t row;
    uint32_t otherRow;  ///< A second word that it can be, as "glasses" can be "glass"; `row` when there is none.
};

/// A meaning, as a sparse vector: an entry's value is its weight times the scale.
struct Row {
    uint32_t firstEntry;
    uint32_t entryCount;
    float scale;
};

}  // namespace services::table
