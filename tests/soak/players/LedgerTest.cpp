#include <gmock/gmock.h>

#include <atomic>
#include <optional>

#include "BadNetwork.h"
#include "Ledger.h"
#include "data/Player.h"
#include "data/User.h"
#include "driver/PlayDriver.h"
#include "server/Server.h"
#include "uikit/Screen.h"

using namespace support;
using testing::HasSubstr;

namespace {

constexpr const char* kLevelEnd = "POST /game/levelEnd";
constexpr const char* kCheckIn = "POST /checkIn";

/// The play screen, whose first report of a won level is lost after the services booked it.
struct BookedPlay : PlayDriver {
    BookedPlay() {
        startMission();
        server.forward(kLevelEnd, services.origin(), services.certificate(),
                       [this](Reply& reply) { firstReply = firstReply.value_or(reply); });
        armed = true;
    }

    ~BookedPlay() override { restoreRoute(kLevelEnd); }

    void beforeFrame() override {
        PlayDriver::beforeFrame();
        ledger.frameBegins(++frame);
    }

    /// Reports the level won as the play screen does, and lets the reply arrive.
    void report() {
        Server::getServer()->mission(0, true, {});
        advance(0.5f);
    }

    std::atomic<bool> armed = false;
    std::optional<Reply> firstReply;
    BadNetwork network{server, [this](const Request& request) {
                           const bool first = armed && request.path == "/game/levelEnd" && !firstReply;
                           return first ? Fate::LostToTheGateway : Fate::Delivered;
                       }};
    Ledger ledger{server, services.dataDirectory(), network,
                  [](const std::string& route) {
                      return Ledger::Sender{route == kLevelEnd ? runningSceneAs<GameScene>() : nullptr};
                  },
                  [] { return std::vector<engine::Node*>{runningSceneAs<GameScene>()}; }};
    int frame = 0;
};

/// How the services answer the screen's second report.
enum class Repeat { ActsAgain, AnswersAsBefore, AnswersOtherCoins };

struct Row {
    Repeat repeat;
    const char* failure;
};

struct LedgerTest : testing::TestWithParam<Row> {};

INSTANTIATE_TEST_SUITE_P(Repeats, LedgerTest,
                         testing::Values(Row{Repeat::ActsAgain, "The services took one action twice"},
                                         Row{Repeat::AnswersAsBefore, ""},
                                         Row{Repeat::AnswersOtherCoins, "shows coin 1"}));

TEST_P(LedgerTest, FlagsTheRepeatOfALostActionThatActsAgainOrShowsOtherwise) {
    BookedPlay play;
    play.report();
    ASSERT_TRUE(play.firstReply.has_value());
    const Reply stored = *play.firstReply;
    // The game sends the lost report again before the next: a server that forgot its key acts on it twice.
    if (GetParam().repeat == Repeat::ActsAgain) forgetActionKeys(play.services.dataDirectory());
    if (GetParam().repeat == Repeat::AnswersAsBefore) play.server.reply(kLevelEnd, stored.body);
    if (GetParam().repeat == Repeat::AnswersOtherCoins) {
        nlohmann::json other = nlohmann::json::parse(stored.body);
        other["coin"] = 1;
        play.server.reply(kLevelEnd, other.dump());
    }
    if (*GetParam().failure) {
        EXPECT_THAT([&] { play.report(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(GetParam().failure)));
    } else {
        EXPECT_NO_THROW(play.report());
    }
}

/// A guest who collects the day's gems, and the ledger's word, at the start of each frame, on whether the game is at
/// rest and, if so, whether its gems are the services'.
struct CheckIn : Driver {
    explicit CheckIn(Fate fate) : fate(fate) {
        signIn();
        armed = true;
    }

    ~CheckIn() override { restoreRoute("*"); }

    void beforeFrame() override {
        Driver::beforeFrame();
        network.frameBegins(++frame);
        ledger.frameBegins(frame);
        if (armed && ledger.atRest()) restingGems.emplace_back(Player::getPlayer()->gems, account().gems);
    }

    /// And waits longer than the game does before it sends an action again.
    void collect() {
        Server::getServer()->checkin([this](bool ok, int) { collected = ok; });
        advance(3);
    }

    const Fate fate;
    std::atomic<bool> armed = false;
    std::optional<bool> collected;
    /// The game's gems and the services', in each frame at rest after the check-in.
    std::vector<std::pair<int, int>> restingGems;
    static constexpr int kLateFrames = 5;
    BadNetwork network{
        server, [this](const Request& request) { return armed && request.path == "/checkIn" ? fate : Fate::Delivered; },
        kLateFrames};
    Ledger ledger{server, services.dataDirectory(), network, [](const std::string&) { return Ledger::Sender{}; },
                  [] { return std::vector<engine::Node*>{}; }};
    int frame = 0;
};

TEST(LedgerRest, CountsALateReplyAsOnItsWayUntilTheGameHasReadIt) {
    CheckIn game(Fate::Late);
    game.collect();
    ASSERT_EQ(game.collected, true);
    ASSERT_FALSE(game.restingGems.empty());
    for (const auto& [shown, held] : game.restingGems) EXPECT_EQ(shown, held);
}

TEST(LedgerRest, NeverComesWhileARequestWithCountersWaitsAtTheFront) {
    CheckIn game(Fate::Delivered);
    game.server.hold(kCheckIn);
    game.collect();
    EXPECT_FALSE(game.collected.has_value());
    EXPECT_THAT(game.restingGems, testing::IsEmpty());
}

/// What a script answers in the services' place, whether the ledger excuses the game's gems until a sign-in, and
/// whether the game is at rest: it sends an action again whose reply was not JSON.
struct MadeUp {
    const char* name;
    const char* body;
    bool excused;
    bool atRest;
};

struct LedgerExcuse : testing::TestWithParam<MadeUp> {};

INSTANTIATE_TEST_SUITE_P(Replies, LedgerExcuse,
                         testing::Values(MadeUp{"Json", R"({"totalGem": 999, "gem": 969})", true, true},
                                         MadeUp{"NotJson", "<html>", false, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_P(LedgerExcuse, HoldsForAMadeUpReplyThatTheGameReadsUntilTheNextSignIn) {
    CheckIn game(Fate::Delivered);
    game.server.handle(kCheckIn, [&](const Request&) {
        game.ledger.replyIsNotTheirs();
        return Reply{GetParam().body};
    });
    game.collect();
    EXPECT_EQ(game.ledger.excused(), GetParam().excused);
    EXPECT_EQ(game.ledger.atRest(), GetParam().atRest);

    game.restoreRoute(kCheckIn);
    game.await([](auto done) { Server::getServer()->login(User::LoginFrom::Guest, "", done); });
    game.advance(0.5f);
    EXPECT_FALSE(game.ledger.excused());
    EXPECT_EQ(Player::getPlayer()->gems, game.account().gems);
}

}  // namespace
