#pragma once

#include "board/Grid.h"

namespace qx {

/// One cell of the board.
class Tile {
public:
    constexpr Tile() = default;
    constexpr explicit Tile(int index) : index(index) {}
    constexpr Tile(const Tile&) = default;

    /// Takes over the contents only: a cell keeps its place on the board.
    constexpr Tile& operator=(const Tile& other) {
        set(other.hold, other.color, other.groupId);
        return *this;
    }

    constexpr void set(bool isHeld, int blockColor, int blockId) {
        hold = isHeld;
        color = blockColor;
        groupId = blockId;
    }
    constexpr void release() { set(false, kNoColor, kNoGroup); }

    constexpr bool isHold() const { return hold; }
    constexpr int getColor() const { return color; }
    constexpr int getGroupId() const { return groupId; }

    friend constexpr bool operator==(const Tile&, const Tile&) = default;

    int index = -1;
    bool hold = false;
    int color = kNoColor;
    int groupId = kNoGroup;
};

}  // namespace qx
