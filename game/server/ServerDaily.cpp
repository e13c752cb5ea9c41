/*
 * Handles check-ins and the lucky wheel: each request has one handler that stores the reply in the
 * shared Config or Player and one that tells the caller the outcome. Where the reply holds a
 * total, the total replaces the player's count; the coins of a check-in are an amount and are
 * added. The player is synchronized after a change to coins, gems or props.
 */
#include <nlohmann/json.hpp>

#include <algorithm>

#include "data/Config.h"
#include "data/Numbers.h"
#include "data/Player.h"
#include "server/Replies.h"

using engine::HttpMethod;
using nlohmann::json;

namespace {

constexpr int kDaysPerWeek = 7;

// The server counts days from 1 and the list from 0, so day 1 is stored with index 0. An entry
// without a day or coins is dropped. The whole list is sorted after the additions, so the order of
// the reply does not matter.
void addCheckins(JsonReader table, std::vector<Checkin>& checkins) {
    for (JsonReader entry : table.entries()) {
        const auto day = entry["day"].asInt();
        const auto coins = entry["coin"].asInt();
        if (day && coins) checkins.emplace_back(saturatedSum(*day, -1), *coins);
    }
    std::ranges::sort(checkins, {}, &Checkin::getDayIndex);
}

bool readPrize(JsonReader entry, Wheel& prize) {
    return entry.read("type", prize.type) && entry.read("value", prize.value);
}

void applyWheelConfig(JsonReader reply) {
    Config* config = Config::getConfig();
    reply.read("price", config->wheelPrice);
    for (JsonReader entry : reply["prizes"].elements()) {
        if (Wheel prize; readPrize(entry, prize)) config->wheelPrizes.push_back(prize);
    }
}

// The key is a parameter because the wheel sends the total as "gem" and the check-in as
// "totalGem".
void readGemTotal(JsonReader reply, const char* key) {
    if (reply.read(key, Player::getPlayer()->gems)) Player::getPlayer()->synchronize();
}

/// Null for a prize that only the server counts.
int* countOf(Wheel::Type type, Player& player) {
    switch (type) {
        case Wheel::Type::MagicWand:
            return &player.magicWand;
        case Wheel::Type::Hammer:
            return &player.hammer;
        case Wheel::Type::Coins:
            return &player.currency;
        default:
            return nullptr;
    }
}

// Null unless type, value and total are all there. Both applySpin and the report to the caller go
// through here, so they agree on what counts as a prize.
std::optional<Wheel> prizeOf(JsonReader reply) {
    Wheel prize;
    if (!readPrize(reply, prize) || !reply.read("totalNum", prize.totalNum)) return std::nullopt;
    return prize;
}

/// The prize counts as soon as the server has granted it, whatever the wheel shows meanwhile.
void applySpin(JsonReader reply) {
    readGemTotal(reply, "gem");
    const auto prize = prizeOf(reply);
    // The total replaces the count: with 3 hammers held and a "totalNum" of 5, the player has 5,
    // not 8.
    if (int* count = prize ? countOf(prize->type, *Player::getPlayer()) : nullptr) {
        *count = prize->totalNum;
        Player::getPlayer()->synchronize();
    }
}

}  // namespace

// The status and the coins of a check-in are read from a failed request's document too.

void Server::checkinStatus(std::function<void(bool)> done) {
    post("/checkIn/status", json(), [done = std::move(done)](bool, JsonReader reply) {
        Config* config = Config::getConfig();
        const auto checkedIn = reply["checkIn"].asBool();
        if (checkedIn) config->checkedIn = *checkedIn;
        // A full week wraps to the start: 7 days give 0 and 9 give 2.
        if (const auto days = reply["days"].asInt()) config->checkinDays = *days % kDaysPerWeek;
        addCheckins(reply["checkConfig"], config->checkins);
        // The caller hears true when the player has not checked in yet, and also when the reply
        // does not say.
        done(!checkedIn.value_or(false));
    });
}

void Server::checkin(bool afterAdvertisement, Done done, ActionKey key) {
    const auto record = [](bool, JsonReader reply) {
        reply.read("days", Config::getConfig()->checkinDays);
        if (const int coins = reply["coin"].asInt().value_or(0); coins > 0) {
            Player* player = Player::getPlayer();
            // "coin" is what this check-in earned, so 100 coins and a reward of 20 make 120.
            player->currency = saturatedSum(player->currency, coins);
            player->synchronize();
        }
    };
    act(HttpMethod::Post, "/checkIn", {{"type", afterAdvertisement ? 1 : 0}}, key, outcomeOnly(std::move(done)),
        record);
}

void Server::checkin(GemsDone done, ActionKey key) {
    const auto report = [done = std::move(done)](bool ok, JsonReader reply) {
        // The caller gets the gems of this reward, 0 on failure, while the player's balance comes
        // from "totalGem".
        done(ok, ok ? reply["gem"].asInt().value_or(0) : 0);
    };
    act(HttpMethod::Post, "/checkIn", {{"type", 0}}, key, report,
        onSuccess([](JsonReader reply) { readGemTotal(reply, "totalGem"); }));
}

void Server::luckyWheelConfig(Done done) {
    get("/luckyWheel/config", {}, applying(applyWheelConfig, std::move(done)));
}

void Server::luckyWheel(std::function<void(bool, Wheel)> done, ActionKey key) {
    const auto report = [done = std::move(done)](bool ok, JsonReader reply) {
        // A successful reply without a complete prize is reported as a failure, with a default
        // Wheel in place of the prize.
        const auto prize = ok ? prizeOf(reply) : std::nullopt;
        done(prize.has_value(), prize.value_or(Wheel{}));
    };
    act(HttpMethod::Post, "/luckyWheel", json(), key, report, onSuccess(applySpin));
}
