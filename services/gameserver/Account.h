#pragma once

#include <algorithm>
#include <ctime>
#include <string>

#include "gameserver/Tuning.h"

namespace services {

/// One player's progress. A time of 0 means never.
struct Account {
    int& count(Prop prop) { return props.at(static_cast<size_t>(prop) - 1); }

    int id = 0;
    std::string code;  ///< What the player's friends enter.
    bool isGuest = true;

    int gameLevel = 1;
    int survivalLevel = 1;
    int bestScore = 0;
    int coins = 0;
    int gems = 0;
    int cents = 0;
    PerProp props{};

    int checkIns = 0;
    std::time_t checkedInAt = 0;

    std::time_t challengeOpenedAt = 0;
    int luckyCents = 0;
    std::time_t voidBefore = 0;  ///< Invitation rewards from before this time went with an earlier challenge.
};

/// Adds to a total, which stops short of what the game's 32-bit counters hold. Returns the new total.
inline int credit(int& total, int amount) {
    constexpr int64_t kLargestTotal = 999'999'999;
    return total = static_cast<int>(std::min(int64_t{total} + amount, kLargestTotal));
}

/// Throws a Refusal when the total does not cover the amount.
inline void charge(int& total, int amount, const std::string& what) {
    if (total < amount) throw Refusal(Status::Conflict, "not enough " + what);
    total -= amount;
}

inline double toDollars(int64_t cents) {
    return cents / 100.0;
}

}  // namespace services
