#pragma once

#include <array>
#include <vector>

#include "http/Request.h"

namespace services {

/// Hammers, magic wands and refreshes. A prop's id is its index plus one.
using PerProp = std::array<int, 3>;

enum class Prop { Hammer = 1, MagicWand, Refresh };
/// What a cleared reward block gives. The first three are the props.
enum class BlockReward { Hammer = 1, MagicWand, Refresh, Gift, Coins, BoardGift };
enum class PrizeType { MagicWand = 1, Hammer, Dollars, Coins };

/// The numbers of tuning.json. Money is counted in cents.
struct Tuning {
    struct NewAccount {
        int coins;
        int gems;
        PerProp props;
    };
    struct Missions {
        int coins;
        int extraCoinsPerLevel;
        int maxCoins;
        int cashEveryLevels;
        int cashCents;
    };
    struct Survival {
        int levels;
        int scoreStep;  ///< Each level takes this many points more than the one before.
        int coinsPerLevel;
        std::vector<BlockReward> blockRewards;  ///< By level, repeating. Missions always play at the first.
    };
    struct Blocks {
        int coins;
        int giftCoins;
        Range giftGems;
    };
    struct CheckInDay {
        int coins;
        int gems;
    };
    struct Prize {
        PrizeType type;
        int value;
        int weight;
    };
    struct Wheel {
        int price;
        std::vector<Prize> prizes;
    };
    struct Challenge {
        std::vector<int> luckyCents;
        int inviterCents;
        int inviteeCents;
    };
    /// See WordSupply.
    struct BeginnerWords {
        size_t shortWords;
        size_t keywordCopies;
    };

    /// Throws when a number is missing or of the wrong type.
    static Tuning parse(const Json& document);

    Json client;  ///< Handed to the game as it stands.
    NewAccount newAccount;
    PerProp propPrices;
    Missions missions;
    Survival survival;
    Blocks blocks;
    std::vector<CheckInDay> checkInWeek;
    Wheel wheel;
    Challenge challenge;
    BeginnerWords beginnerWords;
};

}  // namespace services
