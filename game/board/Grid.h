#pragma once

inline constexpr int kBoardCols = 8;
inline constexpr int kBoardRows = 9;
inline constexpr int pBoardColorCount = 4;

namespace qx {

/// A cell's index is row * kBoardCols + column, counted from the bottom left.
inline constexpr int kCellCount = kBoardCols * kBoardRows;
inline constexpr int kNoGroup = -1;

/// Colours index tables and travel as numbers, so they convert to int.
enum BlockColor : int { kNoColor = -1, kGreen, kPink, kPurple, kYellow };

constexpr int rowOf(int index) {
    return index / kBoardCols;
}

constexpr int columnOf(int index) {
    return index % kBoardCols;
}

constexpr bool isCellIndex(int index) {
    return index >= 0 && index < kCellCount;
}

/// There are as many group slots as cells.
constexpr bool isGroupId(int id) {
    return isCellIndex(id);
}

constexpr bool isColor(int color) {
    return color >= 0 && color < pBoardColorCount;
}

}  // namespace qx
