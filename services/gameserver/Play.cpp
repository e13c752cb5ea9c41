/*
 * Handles what a player buys, uses and wins during play. Each endpoint checks its parameters,
 * changes the Account it was given and replies with the new totals; forSender() saves the account
 * afterwards.
 */
#include "gameserver/GameServer.h"

namespace services {
namespace {

constexpr Range kPropIds{static_cast<int>(Prop::Hammer), static_cast<int>(Prop::Refresh)};
constexpr Range kBlockRewards{static_cast<int>(BlockReward::Hammer), static_cast<int>(BlockReward::BoardGift)};
constexpr Range kPurchaseSizes{1, 99};
constexpr size_t kBoardCells = 72;

}  // namespace

Json GameServer::propCounts(const Account& account, const char* countKey) {
    Json counts;
    // The size is read before the push, so the ids count from 1 in the order of props.
    for (int count : account.props) counts.push_back({{"propId", counts.size() + 1}, {countKey, count}});
    return counts;
}

Json GameServer::buyProp(const Request& request, Account& account) {
    const int id = request.integer("propId", kPropIds);
    const int count = request.integer("count", kPurchaseSizes);
    // Ids start at 1 and prices at index 0. Three props at 25 coins each cost 75.
    charge(account.coins, count * tuning_.propPrices[id - 1], "coins");
    credit(account.count(Prop{id}), count);
    return {{"coin", account.coins}, {"props", propCounts(account, "num")}};
}

Json GameServer::useProp(const Request& request, Account& account) {
    charge(account.count(Prop{request.integer("propId", kPropIds)}), 1, "props");
    return Json::object();
}

Json GameServer::blockRewards(const Request& request, Account& account) {
    // Without a cubeId nothing is won, and the reply just tells the current totals. A kind listed
    // twice pays twice.
    const auto kinds =
        request.has("cubeId") ? request.integers("cubeId", kBoardCells, kBlockRewards) : std::vector<int>{};
    for (int kind : kinds) {
        // Block rewards up to the last prop id are props and share Prop's numbers. The higher
        // kinds pay coins, so a new prop must keep both enums in step.
        if (kind <= kPropIds.max) {
            credit(account.count(Prop{kind}), 1);
        } else {
            credit(account.coins,
                   BlockReward{kind} == BlockReward::Coins ? tuning_.blocks.coins : tuning_.blocks.giftCoins);
        }
    }
    return {{"cubeCoin", {{"totalCoin", account.coins}}}, {"cubeProps", propCounts(account, "propTotalNum")}};
}

Json GameServer::giftGems(const Request&, Account& account) {
    const int gems = draw(tuning_.blocks.giftGems);
    return {{"gem", gems}, {"totalGem", credit(account.gems, gems)}};
}

Json GameServer::survivalLevelUp(const Request& request, Account& account) {
    const int score = request.integer("score", {});
    // One score can pass several levels, each paying its coins. If levels 1, 2 and 3 end at 1000,
    // 2000 and 4000, a score of 2500 lifts a player from 1 to 3, while exactly 1000 lifts nobody.
    // The last level stops the loop.
    while (account.survivalLevel < tuning_.survival.levels && score > survivalScore(account.survivalLevel)) {
        ++account.survivalLevel;
        credit(account.coins, tuning_.survival.coinsPerLevel);
    }

    Json reply = {{"level", account.survivalLevel}, {"totalCoin", account.coins}};
    // The game takes the member's presence for a record, whatever its value.
    if (score > account.bestScore) {
        account.bestScore = score;
        reply["isNewRecord"] = true;
    }
    return reply;
}

Json GameServer::levelEnd(const Request& request, Account& account) {
    request.integer("score", {});
    int coins = 0;
    int cents = 0;
    if (request.integer("isPass", {0, 1})) {
        const Tuning::Missions& pay = tuning_.missions;
        // Computed in 64 bits, so a high level can't overflow before the cap applies. With 10
        // coins, 2 extra per level and a cap of 50, level 6 pays 20 and level 30 pays 50 instead
        // of 68.
        coins = std::min<int64_t>(pay.coins + int64_t{pay.extraCoinsPerLevel} * (account.gameLevel - 1), pay.maxCoins);
        // With cash every 5 levels, level 10 pays and level 11 doesn't. The interval must not be
        // zero.
        cents = account.gameLevel % pay.cashEveryLevels == 0 ? pay.cashCents : 0;
        // The level goes up last, since both payments are for the level just passed.
        credit(account.gameLevel, 1);
    }
    return {
        {"gameLevel", account.gameLevel},
        {"coin", coins},
        {"totalCoin", credit(account.coins, coins)},
        {"dollar", toDollars(cents)},
        {"totalDollar", toDollars(credit(account.cents, cents))},
    };
}

}  // namespace services
