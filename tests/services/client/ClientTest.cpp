// The game's own client against the real services, over TLS: every endpoint, and what the game makes of its reply.

#include <gmock/gmock.h>

#include <ctime>
#include <map>
#include <optional>
#include <tuple>

#include "data/Config.h"
#include "data/Player.h"
#include "data/StylesConfig.h"
#include "engine/base/Clock.h"
#include "engine/base/Scheduler.h"
#include "engine/net/HttpClient.h"
#include "host/RecordingHost.h"
#include "server/BuildSettings.h"
#include "server/Login.h"
#include "services/ServicesProcess.h"
#include "stage/Stage.h"

namespace {

using namespace testing;
using From = User::LoginFrom;
using Texts = std::vector<std::string>;

// Waits for the outstanding replies and then runs the scheduler's tasks, among which are the
// callbacks that await() waits for.
void deliverReplies() {
    ASSERT_TRUE(engine::HttpClient::getInstance()->waitForReplies());
    engine::Scheduler::getInstance()->runTasks();
}

/// A callback that keeps its arguments. It can be called for as long as it lives.
template <class... Results>
class Outcome {
public:
    // The callback holds this object's address, so an Outcome has to stay in place until the last
    // reply is delivered. A second call replaces the results of the first.
    auto callback() {
        return [this](Results... results) { results_.emplace(results...); };
    }

    // One round may not be enough, since a reply can set off another request before the callback
    // comes.
    std::tuple<Results...> await() {
        while (!results_) deliverReplies();
        return *results_;
    }

private:
    std::optional<std::tuple<Results...>> results_;
};

/// Calls the client with a callback after the arguments, and a fresh action key where it takes one.
void invoke(auto method, auto callback, auto... arguments) {
    // Default arguments are lost when a method is called through a pointer, so a method that ends
    // in an ActionKey does not accept the call without one. That is how the two kinds are told
    // apart, and each call gets a key of its own.
    if constexpr (std::is_invocable_v<decltype(method), Server*, decltype(arguments)..., decltype(callback)>) {
        (Server::getServer()->*method)(arguments..., callback);
    } else {
        (Server::getServer()->*method)(arguments..., callback, ActionKey());
    }
}

/// Calls the client and gives what its callback received after the success flag, which must be true.
template <class... Results>
std::tuple<Results...> ask(auto method, auto... arguments) {
    Outcome<bool, Results...> outcome;
    invoke(method, outcome.callback(), arguments...);
    // Splits off the flag: ask<int> expects a callback of (bool, int) and gives a tuple of one
    // int, while ask without a type gives an empty tuple.
    const auto checked = [](bool ok, Results... results) {
        EXPECT_TRUE(ok);
        return std::tuple(results...);
    };
    return std::apply(checked, outcome.await());
}

/// Calls the client and gives the one flag that its callback received.
bool flagOf(auto method, auto... arguments) {
    Outcome<bool> outcome;
    invoke(method, outcome.callback(), arguments...);
    return std::get<0>(outcome.await());
}

// Gives each test its own services process, a recording host and a stage, points both of the
// client's base URLs at the process, and signs in as a guest. The references at the end lead to
// the client's own objects, where the tests read what the replies have changed.
class GameClient : public Test {
protected:
    GameClient() {
        // The members are built before this body runs, so the services already have an origin and
        // a certificate. Both must be set before the first request, which would otherwise go
        // elsewhere or fail its TLS check.
        BuildSettings::get().apiBaseUrl = BuildSettings::get().matchBaseUrl = services.origin();
        engine::HttpClient::getInstance()->setCaFile(services.certificate());
        EXPECT_TRUE(flagOf(&Server::config));
        EXPECT_TRUE(flagOf(&Server::login, From::Guest, ""));
    }

    support::ServicesProcess services;
    support::RecordingHost& host = support::RecordingHost::start();
    support::Stage stage;
    Config& config = *Config::getConfig();
    Player& player = *Player::getPlayer();
    User& user = *User::getUser();
};

TEST_F(GameClient, StartsUp) {
    EXPECT_THAT(ask<bool>(&Server::forceUpdate), FieldsAre(false));
    EXPECT_TRUE(flagOf(&Server::propConfig));
    EXPECT_TRUE(flagOf(&Server::fetchWords, false));
    EXPECT_TRUE(flagOf(&Server::missionConfig, 2, 100));

    // A default Config gives the value from before any reply, so a difference shows that the
    // server's value arrived.
    EXPECT_NE(config.threshold, Config().threshold);
    EXPECT_EQ(config.levelWithScore(0), 1);
    EXPECT_THAT(config.propPrices, SizeIs(3));
    EXPECT_THAT((std::vector{config.shortWords, config.middleWords, config.longWords}), Each(SizeIs(Ge(30))));
    ASSERT_THAT(config.missions, SizeIs(100));
    // Page 2 of 100 missions holds levels 101 to 200. With the size checked above, at() also
    // proves that no level is missing, as it throws for an absent one.
    for (int level = 101; level <= 200; ++level) EXPECT_FALSE(config.missions.at(level).isDone()) << level;

    EXPECT_EQ(user.uid, "1");
    EXPECT_TRUE(user.firstLogin);
    EXPECT_EQ(player.level, 1);
    EXPECT_EQ(player.cash, 0);
}

TEST_F(GameClient, SignsInWithAProviderAfterItsEmptyTokenIsRefused) {
    user.from = From::Google;
    Outcome<bool> signedIn;
    Login::getLogin()->thirdLogin(From::Google, signedIn.callback());
    EXPECT_THAT(signedIn.await(), FieldsAre(true));
    EXPECT_EQ(user.idToken, "provider-token");
    // The provider's sign-in comes from the device that the fixture signed in as a guest, so it
    // joins that guest's account instead of opening a second one.
    EXPECT_EQ(user.uid, "1");
}

TEST_F(GameClient, Reports) {
    EXPECT_TRUE(flagOf(&Server::appEvent, "game_enter_ok", "-1"));
    EXPECT_TRUE(flagOf(&Server::adEvent, "unit", true));

    // These have no callback, but only a success is logged.
    host.clearCalls();
    Server::getServer()->appKeepalive();
    Server::getServer()->pushNotification("push-token");
    Server::getServer()->pushNotification("");
    deliverReplies();
    // One line for each of the three calls above, the one with the empty push token included.
    EXPECT_THAT(host.logLines(), Contains("response json: \n{}").Times(3));
}

TEST_F(GameClient, MatchesWordsAndGetsTips) {
    const Texts board = {"hair", "earth", "spring"};
    const auto match = [&](std::string word) {
        return ask<std::string, std::string>(&Server::matchWords, word, board);
    };
    // The first text is the board's word that matched and the second a message for the player.
    // Both are empty for a known word that matches nothing.
    EXPECT_THAT(match("planet"), FieldsAre("earth", ""));
    EXPECT_THAT(match("lawyer"), FieldsAre("", ""));
    // It only extends "spring" from the board, so it earns a message and no match.
    EXPECT_THAT(match("springs"), FieldsAre("", "Petty trick"));
    EXPECT_THAT(match("qqqq"), FieldsAre("", "No this word"));

    const auto [tips] = ask<Texts>(&Server::fetchPrompts, "hair");
    EXPECT_THAT(match(tips.at(0)), FieldsAre("hair", ""));
}

// The client works out the new counts by itself after each action. Every step here compares them
// with the counts that the server holds.
TEST_F(GameClient, KeepsTheSameCountsAsTheServer) {
    const auto counts = [&] {
        return std::tuple(player.level, player.bestLevel, player.bestScore, player.currency, player.gems, player.cash,
                          player.hammer, player.magicWand, player.refresh);
    };
    const auto expectChange = [&](const char* step, auto act) {
        SCOPED_TRACE(step);
        const auto before = counts();
        act();
        const auto local = counts();
        // Without this, an action that did nothing on either side would pass.
        EXPECT_NE(local, before);
        // Signing in loads the server's counts into the same player, so they stay equal only if
        // the client had reached the same numbers.
        ask(&Server::login, From::Guest, "");
        EXPECT_EQ(local, counts());
    };
    using Rewards = std::vector<Level::Reward>;
    const auto tileReward = static_cast<void (Server::*)(const Rewards&, Server::Done, ActionKey)>(&Server::tileReward);
    // There is more than one checkin, so the cast picks the one that takes the flag. The daily
    // reward test picks the other.
    const auto checkin = static_cast<void (Server::*)(bool, Server::Done, ActionKey)>(&Server::checkin);
    const Rewards rewards = {Level::Reward::Refresh, Level::Reward::Coins, Level::Reward::GiftBox};

    expectChange("buy", [&] { ask(&Server::buyProp, Prop::Type::MagicWand, 1); });
    expectChange("use", [&] { ask(&Server::useProp, Prop::Type::Hammer); });
    expectChange("blocks", [&] { ask(tileReward, rewards); });
    expectChange("gift", [&] { EXPECT_THAT(ask<int>(&Server::gemGiftReward), FieldsAre(Gt(0))); });
    expectChange("survival", [&] { ask(&Server::game, 5000); });
    // It takes five levels because the first cash is paid for the fifth, and the check after the
    // loop needs some.
    for (int level = 1; level <= 5; ++level) {
        expectChange("mission", [&] { ask<int, float>(&Server::mission, 0, true); });
    }
    EXPECT_GT(player.cash, 0);
    EXPECT_TRUE(flagOf(tileReward, Rewards{}));
    EXPECT_FALSE(flagOf(&Server::buyProp, Prop::Type::Hammer, 99));

    const int coins = player.currency;
    expectChange("check-in", [&] { ask(checkin, true); });
    EXPECT_GT(player.currency, coins);
}

TEST_F(GameClient, TheFirstDailyRewardPaysForASpin) {
    EXPECT_TRUE(flagOf(&Server::checkinStatus)) << "pending";
    EXPECT_THAT(config.checkins, SizeIs(7));
    EXPECT_THAT(ask<int>(static_cast<void (Server::*)(Server::GemsDone, ActionKey)>(&Server::checkin)),
                FieldsAre(Gt(0)));

    // Read after the check-in, so its gems are included. The spin would be refused if they did not
    // cover the price.
    const int gems = player.gems;
    ask(&Server::luckyWheelConfig);
    const auto [prize] = ask<Wheel>(&Server::luckyWheel);
    // Rebuilt from the type and the value, so that nothing else in the reply affects the
    // comparison.
    EXPECT_THAT(config.wheelPrizes, Contains(Wheel{prize.type, prize.value}));
    EXPECT_EQ(player.gems, gems - config.wheelPrice);
}

TEST_F(GameClient, PlaysTheChallenge) {
    ask(&Server::login, From::Facebook, "host");
    const std::string code = user.userCode;
    ask(&Server::dailyChallengeIsOpen);
    EXPECT_FALSE(config.challengeOpen);

    // The server stamps the opening with its own clock. Both run on one machine, so the stamp must
    // lie between the readings before and after the call.
    const std::time_t before = std::time(nullptr);
    ask(&Server::dailyChallengeOpen);
    EXPECT_TRUE(config.challengeOpen);
    EXPECT_THAT(config.challengeOpenTime, AllOf(Ge(before), Le(std::time(nullptr))));
    // Players cannot redeem their own code.
    EXPECT_FALSE(flagOf(&Server::inviterCode, code));

    // A friend on a phone of their own.
    host.setResult("getUDID", "friends-phone");
    ask(&Server::login, From::Google, "friend");
    ask(&Server::inviterCode, code);
    EXPECT_GT(config.writeCodeDollar, 0);

    // The first phone again, so that the host signs in from the device it used before.
    host.setResult("getUDID", support::RecordingHost::kDeviceId);
    ask(&Server::login, From::Facebook, "host");
    const auto [invitees] = ask<std::vector<Server::Invitee>>(&Server::inviteeList, 1, 20);
    // The host's provider joined the guest's account 1, so the friend holds account 2 and is
    // listed under that number.
    EXPECT_THAT(invitees, ElementsAre(Pair("Player 2", Gt(0))));
}

TEST_F(GameClient, ASentencesKeywordKeepsTurningUpAmongVariedWords) {
    constexpr int kTurns = 600;
    ask(&Server::fetchWords, true);
    ask(&Server::missionConfig, 1, 100);

    // The draws come from rand() and the layouts from the clock, so both are fixed: a turn every few seconds.
    std::srand(1);
    std::map<std::string, int> appearances;
    for (int turn = 0; turn < kTurns; ++turn) {
        // The clock moves on by 7 seconds a turn, so the 600 turns cover almost 70 minutes.
        engine::Clock::set(engine::Clock::TimePoint(std::chrono::seconds(1'700'000'000 + 7 * turn)));
        const qx::Line line = StylesConfig::stylesWithLevel(1, true, turn == 0);
        for (const qx::Style& block : line.getStyles()) {
            if (block.type == qx::Group::Type::Word) ++appearances[config.getRandomWord(block.length)];
        }
    }

    // Must come before the loop, whose operator[] adds an entry for a keyword that never turned
    // up.
    EXPECT_THAT(appearances, SizeIs(Gt(250)));
    for (const auto& [level, mission] : config.missions) {
        const std::string& keyword = mission.getSentence().keyword;
        if (keyword.empty()) continue;
        // With 600 turns, a keyword has to appear more than 30 and fewer than 100 times. One that
        // never appeared counts as 0 and fails.
        EXPECT_THAT(appearances[keyword], AllOf(Gt(kTurns / 20), Lt(kTurns / 6))) << keyword;
    }
}

}  // namespace
