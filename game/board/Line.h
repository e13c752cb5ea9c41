#pragma once

#include <vector>

#include "board/Group.h"

namespace qx {

/// One block of a new line.
struct Style {
    /// The first cell, counted from the start of the line; kBoardCols and more reach the rows above it.
    int col;
    int length;
    int color;
    Group::Type type;
};

/// The blocks of one new line.
class Line {
public:
    void addStyle(const Style& style) { styles_.push_back(style); }
    std::vector<Style>& getStyles() { return styles_; }
    const std::vector<Style>& getStyles() const { return styles_; }

private:
    std::vector<Style> styles_;
};

struct Fill {
    bool overflow() const { return false; }
};

}  // namespace qx
