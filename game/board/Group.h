#pragma once

#include <vector>

#include "board/Grid.h"

namespace qx {

/// One slot of the group table. While active it holds a block: a run of adjacent cells of one row.
class Group {
public:
    enum class Type { Plain = 0, Word = 1, Lightning = 6, Stone = 7 };

    Group() = default;
    explicit Group(int groupId) : groupId(groupId) {}

    /// Deactivating also makes the slot plain and forgets its cells.
    void setActive(bool isActive, int id, int blockColor);
    void setType(Type blockType) { type = blockType; }

    Type getType() const { return type; }
    int getColor() const { return color; }
    int getGroupId() const { return groupId; }
    bool isActive() const { return active; }

    friend bool operator==(const Group&, const Group&) = default;

    Type type = Type::Plain;
    int color = kNoColor;
    int groupId = kNoGroup;
    bool active = false;
    /// The indexes of the covered cells, ascending.
    std::vector<int> tiles;
};

}  // namespace qx
