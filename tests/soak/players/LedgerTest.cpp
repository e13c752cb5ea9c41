#include <gmock/gmock.h>

#include <atomic>
#include <optional>

#include "BadNetwork.h"
#include "Ledger.h"
#include "driver/PlayDriver.h"
#include "server/Server.h"
#include "uikit/Screen.h"

using namespace support;
using testing::HasSubstr;

namespace {

constexpr const char* kLevelEnd = "POST /game/levelEnd";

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

}  // namespace
