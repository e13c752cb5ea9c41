#pragma once

#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace qx {

/// The block that falls next, and by how many rows; (-1, -1) when none can.
class Drop {
public:
    Drop(int groupId, int line) : groupId_(groupId), line_(line) {}

    int getGroupId() const { return groupId_; }
    int getLine() const { return line_; }

private:
    int groupId_;
    int line_;
};

/// The free cells directly left and right of a block.
class Translate {
public:
    Translate(int groupId, int left, int right) : groupId_(groupId), left_(left), right_(right) {}

    int getGroupId() const { return groupId_; }
    std::pair<int, int> getTranslate() const { return {left_, right_}; }
    bool enabled() const { return left_ + right_ > 0; }

private:
    int groupId_;
    int left_;
    int right_;
};

using GroupIdSet = std::unordered_set<int>;
/// For each lightning block that strikes, the blocks that it hits.
using Strikes = std::unordered_map<int, GroupIdSet>;

/// What a clear removes. A block may be selected and also hit, by several strikes.
struct Clear {
    GroupIdSet groups;
    Strikes lightnings;
};

}  // namespace qx
