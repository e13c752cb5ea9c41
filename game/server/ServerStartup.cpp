/*
 * Fetches what the game needs before play: the update check, settings, prop prices, word lists and
 * missions. Each reply is taken apart by an apply function that writes into the shared Config,
 * skipping entries that are incomplete. Missions come in pages, and loadMoreMissionMap asks for a
 * further page when the player's level comes near the end of those held.
 */
#include <algorithm>
#include <stdexcept>

#include "bridge/Bridge.h"
#include "data/Config.h"
#include "data/Numbers.h"
#include "data/Player.h"
#include "server/Replies.h"

namespace {

/// A longer list of words replaces those held; one up to this long adds to them.
constexpr std::size_t kLongestSupplement = 100;
// The limits are inclusive and count bytes: up to 7 is short, 8 to 11 middle, 12 to 15 long, and a
// word of 16 or more is left out.
constexpr std::size_t kLongestShortWord = 7;
constexpr std::size_t kLongestMiddleWord = 11;
constexpr std::size_t kLongestLongWord = 15;

constexpr int kMissionLookAhead = 5;

void addLevels(JsonReader table, std::vector<Level>& levels) {
    for (JsonReader entry : table.entries()) {
        Level level(0, 0, 0, Level::Reward::None);
        // The chain stops at the first field that cannot be read, and the level is then dropped,
        // so no half-filled level enters the list.
        if (entry.read("level", level.level) && entry.read("score", level.score) &&
            entry.read("upgradeCoin", level.upgradeCoin) && entry.read("cubeType", level.reward)) {
            levels.push_back(level);
        }
    }
    // Keeps the levels in ascending order of score, whatever order the server sends.
    std::ranges::sort(levels, {}, &Level::score);
}

void applyConfig(JsonReader reply) {
    Config* config = Config::getConfig();
    reply.read("cubeScore", config->cubeScore);
    reply.read("cubeRow", config->cubeRow);
    reply.read("threshold", config->threshold);
    reply.read("googleThreshold", config->googleThreshold);
    reply.read("paceNum", config->paceNum);
    reply.read("upAddPace", config->upAddPace);
    reply.read("inputLimit", config->inputLimit);
    reply.read("continueTimes", config->continueTimes);
    reply.read("lightningChance", config->lightningChance);
    reply.read("missionColorChance", config->missionColorChance);
    reply.read("adShowTimes", config->adShowTimes);
    addLevels(reply["levelRewardConfig"], config->levels);
}

void applyPrices(JsonReader reply) {
    for (JsonReader entry : reply.elements()) {
        Prop::Type prop{};
        int price = 0;
        // When an id occurs twice, the later price wins.
        if (entry.read("id", prop) && entry.read("price", price)) Config::getConfig()->propPrices[prop] = price;
    }
}

void addCommonWords(const std::vector<JsonReader>& entries, Config& config) {
    // The entries are counted before any is filtered out: 101 clear all three lists, even if some
    // are then skipped, while 100 add to them. An empty or missing list therefore leaves the words
    // held untouched.
    if (entries.size() > kLongestSupplement) {
        config.shortWords.clear();
        config.middleWords.clear();
        config.longWords.clear();
    }
    for (JsonReader entry : entries) {
        std::string word = entry.asString().value_or("");
        if (word.empty() || word.size() > kLongestLongWord) continue;
        auto& list = word.size() <= kLongestShortWord    ? config.shortWords
                     : word.size() <= kLongestMiddleWord ? config.middleWords
                                                         : config.longWords;
        list.push_back(std::move(word));
    }
}

void addBeginnerWords(const std::vector<JsonReader>& entries, Config& config) {
    if (entries.size() > kLongestSupplement) config.newbieWords.clear();
    for (JsonReader entry : entries) {
        std::string word = entry.asString().value_or("");
        // Unlike common words, these have no upper limit on length.
        if (!word.empty()) config.newbieWords.push_back(std::move(word));
    }
}

void applyWords(JsonReader reply) {
    addCommonWords(reply["commonWords"].entries(), *Config::getConfig());
    addBeginnerWords(reply["newbieWords"].entries(), *Config::getConfig());
}

void applyMissions(JsonReader reply) {
    for (JsonReader entry : reply.elements()) {
        std::string rule;
        int level = 0;
        if (!entry.read("rule", rule) || !entry.read("gameLevel", level)) continue;
        try {
            // A page that is loaded again replaces its missions. The Mission is built before the
            // map is touched, so a rule that throws leaves the mission already held for that level
            // in place.
            Config::getConfig()->missions.insert_or_assign(level, Mission(rule));
        } catch (const std::invalid_argument&) {
            // One bad rule must not cost the player the rest of the page.
        }
    }
}

}  // namespace

void Server::forceUpdate(std::function<void(bool, bool)> done) {
    const zr::Bridge* bridge = zr::Bridge::getInstance();
    get("/app", {{"app", bridge->appName}, {"version", bridge->version}},
        [done = std::move(done)](bool ok, JsonReader reply) {
            // The reply itself is the number, of which the low 32 bits count: any value but 0
            // there gives true. A failed request or a reply that is no number gives false.
            done(ok, ok && static_cast<std::uint32_t>(reply.asUnsigned().value_or(0)) != 0);
        });
}

void Server::config(Done done) {
    get("/config", {}, applying(applyConfig, std::move(done)));
}

void Server::propConfig(Done done) {
    get("/prop", {}, applying(applyPrices, std::move(done)));
}

void Server::fetchWords(bool beginner, Done done) {
    get("/words", beginner ? Query{{"type", "1"}} : Query{}, applying(applyWords, std::move(done)));
}

void Server::missionConfig(int pageNum, int pageSize, Done done) {
    get("/gameLevel/config", pageQuery(pageNum, pageSize), applying(applyMissions, std::move(done)));
}

// At level 12 this looks for mission 17 and, if it is not held, asks for the page that contains
// it. The saturated sum keeps a level near the largest int from overflowing. Nobody waits for the
// outcome, so the callback is empty.
void Config::loadMoreMissionMap() {
    const int upcoming = saturatedSum(Player::getPlayer()->level, kMissionLookAhead);
    if (getConfig()->missions.contains(upcoming)) return;
    Server::getServer()->missionConfig(missionPageOf(upcoming), kMissionPageSize, {});
}
