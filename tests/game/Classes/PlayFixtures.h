#pragma once

#include <gmock/gmock.h>

#include "driver/PlayDriver.h"

using enum qx::BlockColor;
using support::Block;

inline constexpr auto kLightning = qx::Group::Type::Lightning;
inline constexpr auto kStone = qx::Group::Type::Stone;

///     row 1   [ river, purple ] [ stone ] [ keep, yellow ]
///     row 0   [ apple, green ] [ bolt, green ] [ pink ] [ stay, yellow ]
///
/// The bolt joins "apple", and touches "river", the stone and the pink block.
inline const std::vector<Block> kStormyBoard = {
    {0, 0, 2, kGreen, "apple"}, {0, 2, 2, kGreen, "", kLightning}, {0, 4, 1, kPink},
    {0, 6, 2, kYellow, "stay"}, {1, 0, 3, kPurple, "river"},       {1, 3, 2, kPurple, "", kStone},
    {1, 6, 2, kYellow, "keep"},
};

/// Word blocks of alternating colours, stacked so many rows high: "w0" is at the bottom.
inline std::vector<Block> towerOf(int rows) {
    std::vector<Block> tower;
    for (int row = 0; row < rows; ++row)
        tower.push_back({row, 0, kBoardCols, row % 2 ? kPink : kPurple, "w" + std::to_string(row)});
    return tower;
}

/// On a phone with a notch, where the props are always in reach.
class PlayTest : public testing::Test, public support::PlayDriver {
protected:
    explicit PlayTest(bool notch = true) : PlayDriver({.notch = notch}) {}

    static Vec2 centreOf(const std::string& word) { return tileWith(word)->getWorldBounds().center(); }
    static float cell() { return board().width() / kBoardCols; }
};
