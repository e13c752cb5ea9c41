/*
 * Sends what happens during play, namely purchases, used props, tile rewards, gem gifts and
 * finished games, and fetches prompts. Most successful replies carry new totals, which overwrite
 * the shared Player's fields before it is synchronized; useProp instead counts down by itself. The
 * caller's callback is handed over separately from the handler that updates the player.
 */
#include <nlohmann/json.hpp>

#include "data/Numbers.h"
#include "data/Player.h"
#include "server/Replies.h"

using engine::HttpMethod;
using nlohmann::json;

namespace {

void applyPurchase(JsonReader reply) {
    reply.read("coin", Player::getPlayer()->currency);
    // The count of a prop is called "num" in this reply but "propTotalNum" in that of a tile
    // reward.
    for (JsonReader entry : reply["props"].entries()) readPropCount(entry, "num");
    Player::getPlayer()->synchronize();
}

void applyTileReward(JsonReader reply) {
    reply["cubeCoin"].read("totalCoin", Player::getPlayer()->currency);
    for (JsonReader entry : reply["cubeProps"].entries()) readPropCount(entry, "propTotalNum");
    Player::getPlayer()->synchronize();
}

bool isNewRecord(JsonReader flag) {
    // The flag may be a boolean or a number. An empty optional is unequal to both false and 0, so
    // a value that cannot be read in one form is judged by the other: true and 1 mean a record;
    // false, 0 and a missing flag do not.
    return flag.isPresent() && flag.asBool() != false && flag.asDouble() != 0;
}

}  // namespace

void Server::fetchPrompts(const std::string& word, std::function<void(bool, const std::vector<std::string>&)> done) {
    get("/prompt", {{"word", word}}, [done = std::move(done)](bool ok, JsonReader reply) {
        if (!ok) return done(false, {});
        std::vector<std::string> prompts;
        for (JsonReader entry : reply.elements()) {
            // An entry without a text under "word" is left out; the others still count.
            if (const auto prompt = entry["word"].asString()) prompts.push_back(*prompt);
        }
        done(true, prompts);
    });
}

void Server::buyProp(Prop::Type prop, int count, Done done, ActionKey key) {
    act(HttpMethod::Post, "/prop", {{"propId", prop}, {"count", count}}, key, outcomeOnly(std::move(done)),
        onSuccess(applyPurchase));
}

void Server::useProp(Prop::Type prop, Done done, ActionKey key) {
    const auto spend = [prop](JsonReader) {
        // The reply is not read here, so one prop is taken off the count held. The saturated sum
        // keeps the lowest int from wrapping round.
        if (int* count = Player::getPlayer()->propCount(prop)) *count = saturatedSum(*count, -1);
        Player::getPlayer()->synchronize();
    };
    json body = {{"propId", prop}};
    act(HttpMethod::Put, "/prop", std::move(body), key, outcomeOnly(std::move(done)), onSuccess(spend));
}

void Server::tileReward(const std::vector<Level::Reward>& rewards, Done done, ActionKey key) {
    // With no rewards "cubeId" is sent as null, not as an empty list.
    act(HttpMethod::Post, "/cube/reward", {{"cubeId", rewards.empty() ? json() : json(rewards)}}, key,
        outcomeOnly(std::move(done)), onSuccess(applyTileReward));
}

void Server::tileReward(Level::Reward reward, Done done) {
    // One reward travels as a list of one, so "cubeId" has the same form in both overloads.
    tileReward(std::vector{reward}, std::move(done));
}

void Server::gemGiftReward(GemsDone done, ActionKey key) {
    const auto report = [done = std::move(done)](bool ok, JsonReader reply) {
        done(ok, ok ? reply["gem"].asInt().value_or(0) : 0);
    };
    act(HttpMethod::Post, "/reward/gem", json(), key, report, onSuccess([](JsonReader reply) {
            if (reply.read("totalGem", Player::getPlayer()->gems)) Player::getPlayer()->synchronize();
        }));
}

void Server::game(int score, Done done, ActionKey key) {
    // The reply tells only whether the score is a record, so the score itself is kept in the
    // handler for the moment the reply comes.
    const auto applyScore = [score](JsonReader reply) {
        Player* player = Player::getPlayer();
        if (isNewRecord(reply["isNewRecord"])) player->bestScore = score;
        reply.read("level", player->bestLevel);
        reply.read("totalCoin", player->currency);
        player->synchronize();
    };
    act(HttpMethod::Post, "/game", {{"score", score}}, key, outcomeOnly(std::move(done)), onSuccess(applyScore));
}

void Server::mission(int score, bool isPass, std::function<void(bool, int, float)> done, ActionKey key) {
    const auto record = [](JsonReader reply) {
        Player* player = Player::getPlayer();
        reply.read("totalCoin", player->currency);
        reply.read("gameLevel", player->level);
        reply.read("totalDollar", player->cash);
        player->synchronize();
    };
    // The caller gets what this round earned, while `record` stores the totals. On failure both
    // amounts stay 0.
    auto report = [done = std::move(done)](bool ok, JsonReader reply) {
        int coins = 0;
        float dollars = 0;
        if (ok) reply.read("coin", coins);
        if (ok) reply.read("dollar", dollars);
        // The callback may be empty; the player's totals do not depend on it.
        if (done) done(ok, coins, dollars);
    };
    act(HttpMethod::Post, "/game/levelEnd", {{"score", score}, {"isPass", isPass ? 1 : 0}}, key, std::move(report),
        onSuccess(record));
}
