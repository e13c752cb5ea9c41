/*
 * Turns the parsed tuning document into the typed numbers of Tuning, struct by struct.
 */
#include "gameserver/Tuning.h"

namespace services {

// Each name listed in these macros is both a member and the key it is read from, so renaming a
// member changes the document's format. A listed key that is absent throws, and the enums are read
// from their plain numbers.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Range, min, max)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Tuning::NewAccount, coins, gems, props)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Tuning::Missions, coins, extraCoinsPerLevel, maxCoins, cashEveryLevels, cashCents)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Tuning::Survival, levels, scoreStep, coinsPerLevel, blockRewards)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Tuning::Blocks, coins, giftCoins, giftGems)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Tuning::CheckInDay, coins, gems)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Tuning::Prize, type, value, weight)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Tuning::Wheel, price, prizes)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Tuning::Challenge, luckyCents, inviterCents, inviteeCents)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Tuning::BeginnerWords, shortWords, keywordCopies)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Tuning, client, newAccount, propPrices, missions, survival, blocks, checkInWeek,
                                   wheel, challenge, beginnerWords)

Tuning Tuning::parse(const Json& document) {
    // Keys that no macro lists are ignored, except under client, which is kept whole.
    return document.get<Tuning>();
}

}  // namespace services
