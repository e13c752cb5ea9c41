#pragma once

#include <string>

/// One entry of the survival level table.
class Level {
public:
    /// The server's numbers. The board places a GiftBox by itself too.
    enum class Reward { None = 0, Hammer = 1, MagicWand = 2, Refresh = 3, Gift = 4, Coins = 5, GiftBox = 6 };

    Level(int level, int upgradeCoin, int score, Reward reward)
        : level(level), upgradeCoin(upgradeCoin), score(score), reward(reward) {}

    int getLevel() const { return level; }
    int getScore() const { return score; }
    Reward getReward() const { return reward; }

    /// Empty for a kind that has no picture.
    static std::string getRewardTextureName(Reward kind);

    friend bool operator==(const Level&, const Level&) = default;

    int level;
    int upgradeCoin;
    int score;
    Reward reward;
};
