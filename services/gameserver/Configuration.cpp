/*
 * Answers the client's requests for settings, prices, words and missions, built from the tuning,
 * the content and the mission rules. These methods are const and put each reply together afresh.
 */
#include "gameserver/GameServer.h"
#include "gameserver/Page.h"
#include "gameserver/WordSupply.h"

namespace services {

Json GameServer::config() const {
    const Tuning::Survival& survival = tuning_.survival;
    // A copy, so the levels added below do not pile up in the tuning.
    Json reply = tuning_.client;
    for (int level = 1; level <= survival.levels; ++level) {
        // Block rewards repeat in a cycle: with three of them, level 4 gets the first again.
        reply["levelRewardConfig"].push_back({
            {"level", level},
            {"score", survivalScore(level)},
            {"upgradeCoin", level == 1 ? 0 : survival.coinsPerLevel},
            {"cubeType", survival.blockRewards[(level - 1) % survival.blockRewards.size()]},
        });
    }
    return reply;
}

/// The highest score that still belongs to the level.
int GameServer::survivalScore(int level) const {
    // With a step of 100, levels 1, 2 and 3 end at 100, 300 and 600. The product is always even,
    // so halving it loses nothing.
    return tuning_.survival.scoreStep * level * (level + 1) / 2;
}

Json GameServer::propPrices() const {
    Json reply;
    // The size before each push gives ids from 1, in the order of the price list.
    for (int price : tuning_.propPrices) reply.push_back({{"id", reply.size() + 1}, {"price", price}});
    return reply;
}

Json GameServer::words(const Request& request) const {
    // A request without a type gets the common words.
    const bool forBeginner = request.hasQuery("type") && request.queryInteger("type", {0, 1});
    if (!forBeginner) return {{"commonWords", content_.boardWords}};
    return {{"newbieWords", beginnerWords(content_.boardWords, missions_.keywords(), tuning_.beginnerWords,
                                          database_.earlierLaunches())}};
}

Json GameServer::missionPage(const Request& request) const {
    const Page page(request);
    Json reply;
    for (int i = 0; i < page.size; ++i) {
        const int level = page.skipped + i + 1;
        // The rule travels as a string of JSON inside the JSON, so the client has to parse it
        // separately.
        reply.push_back({{"gameLevel", level}, {"rule", missions_.rule(level).dump()}});
    }
    return reply;
}

}  // namespace services
