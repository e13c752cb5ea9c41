#include <nlohmann/json.hpp>

#include "data/Numbers.h"
#include "data/Player.h"
#include "server/Replies.h"

using nlohmann::json;

namespace {

void applyPurchase(JsonReader reply) {
    reply.read("coin", Player::getPlayer()->currency);
    for (JsonReader entry : reply["props"].entries()) readPropCount(entry, "num");
    Player::getPlayer()->synchronize();
}

void applyTileReward(JsonReader reply) {
    reply["cubeCoin"].read("totalCoin", Player::getPlayer()->currency);
    for (JsonReader entry : reply["cubeProps"].entries()) readPropCount(entry, "propTotalNum");
    Player::getPlayer()->synchronize();
}

bool isNewRecord(JsonReader flag) {
    return flag.isPresent() && flag.asBool() != false && flag.asDouble() != 0;
}

}  // namespace

void Server::fetchPrompts(const std::string& word, std::function<void(bool, const std::vector<std::string>&)> done) {
    get("/prompt", {{"word", word}}, [done = std::move(done)](bool ok, JsonReader reply) {
        if (!ok) return done(false, {});
        std::vector<std::string> prompts;
        for (JsonReader entry : reply.elements()) {
            if (const auto prompt = entry["word"].asString()) prompts.push_back(*prompt);
        }
        done(true, prompts);
    });
}

void Server::buyProp(Prop::Type prop, int count, Done done, ActionKey key) {
    post("/prop", {{"propId", prop}, {"count", count}}, key, applying(applyPurchase, std::move(done)));
}

void Server::useProp(Prop::Type prop, Done done, ActionKey key) {
    const auto spend = [prop](JsonReader) {
        if (int* count = Player::getPlayer()->propCount(prop)) *count = saturatedSum(*count, -1);
        Player::getPlayer()->synchronize();
    };
    json body = {{"propId", prop}};
    put("/prop", body, key, applying(spend, std::move(done)));
}

void Server::tileReward(const std::vector<Level::Reward>& rewards, Done done, ActionKey key) {
    post("/cube/reward", {{"cubeId", rewards.empty() ? json() : json(rewards)}}, key,
         applying(applyTileReward, std::move(done)));
}

void Server::tileReward(Level::Reward reward, Done done) {
    tileReward(std::vector{reward}, std::move(done));
}

void Server::gemGiftReward(GemsDone done, ActionKey key) {
    post("/reward/gem", json(), key, [done = std::move(done)](bool ok, JsonReader reply) {
        if (!ok) return done(false, 0);
        reply.read("totalGem", Player::getPlayer()->gems);
        done(true, reply["gem"].asInt().value_or(0));
    });
}

void Server::game(int score, Done done, ActionKey key) {
    const auto applyScore = [score](JsonReader reply) {
        Player* player = Player::getPlayer();
        if (isNewRecord(reply["isNewRecord"])) player->bestScore = score;
        reply.read("level", player->bestLevel);
        reply.read("totalCoin", player->currency);
        player->synchronize();
    };
    post("/game", {{"score", score}}, key, applying(applyScore, std::move(done)));
}

void Server::mission(int score, bool isPass, std::function<void(bool, int, float)> done, ActionKey key) {
    auto onReply = [done = std::move(done)](bool ok, JsonReader reply) {
        int coins = 0;
        float dollars = 0;
        if (ok) {
            Player* player = Player::getPlayer();
            reply.read("totalCoin", player->currency);
            reply.read("gameLevel", player->level);
            reply.read("totalDollar", player->cash);
            reply.read("coin", coins);
            reply.read("dollar", dollars);
            player->synchronize();
        }
        if (done) done(ok, coins, dollars);
    };
    post("/game/levelEnd", {{"score", score}, {"isPass", isPass ? 1 : 0}}, key, std::move(onReply));
}
