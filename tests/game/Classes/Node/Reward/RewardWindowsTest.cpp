/*
 * Plays through the windows that hand out rewards: the daily boxes, the gift box, the gift, the
 * check-in and the lucky wheel. The fixture signs a player in and puts a backdrop behind the
 * windows; a test then chooses how the advertisement and the server answer, taps, and compares the
 * player's goods with what was there before. Requests are counted per route from the start of the
 * test, failed ones included, and those totals show that repeated taps, refused advertisements and
 * closed windows neither pay twice nor lose a prize.
 */
#include <gmock/gmock.h>

#include "Classes/Node/Reward/CheckinWindow.h"
#include "Classes/Node/Reward/DailyRewardWindow.h"
#include "Classes/Node/Reward/GiftRewardWindow.h"
#include "Classes/Node/Reward/GiftWindow.h"
#include "Classes/Node/Reward/LuckyWheelWindow.h"
#include "data/Config.h"
#include "data/Player.h"
#include "data/User.h"
#include "driver/Driver.h"
#include "server/Server.h"
#include "uikit/Alert.h"
#include "uikit/BalanceLabels.h"

using namespace testing;
using support::Answer, support::Driver;
using Reward = Level::Reward;

namespace {

struct RewardWindows : TestWithParam<bool> {
    RewardWindows() {
        game.signIn();
        game.scene().addChild(backdrop());
    }

    static Node* backdrop() {
        Sprite* sky = picture("bg.png");
        arrange(sky, {.size = visibleSize(), .at = visibleRect().center()});
        return sky;
    }

    /// Taps GET with an advertisement that is, or is not, watched.
    void get(Answer answer) {
        // The answer has to be set before the tap, because the tap is what asks for the
        // advertisement.
        game.host.setAdAnswer(answer);
        game.tapText("GET");
        game.advance(0.4f);
    }

    std::size_t sent(const std::string& route) const { return game.server.requests(route).size(); }

    Driver game{{.notch = GetParam()}};
    // These references are bound before the constructor's body signs in, so the tests rely on
    // signing in to fill the same objects and not to replace them.
    Player& player = *Player::getPlayer();
    Config& config = *Config::getConfig();
};

/// For the windows whose layout follows the notch.
using RewardWindowsOnAnyPhone = RewardWindows;
INSTANTIATE_TEST_SUITE_P(Notch, RewardWindows, Values(false));
INSTANTIATE_TEST_SUITE_P(Notch, RewardWindowsOnAnyPhone, Bool());

TEST_P(RewardWindows, DailyRewardOpensThePickedBoxAndThenGrantsTheGems) {
    const int before = player.gems;
    // The two counters stand on the scene itself, so that they can still be read after the window
    // has closed.
    const auto* gems = game.put(gemText(16), {75, 760});
    const auto* coins = game.put(coinText(16), {300, 760});
    game.open(DailyRewardWindow::create());
    game.picture("daily-reward");
    game.tapPicture("daily_pink_box.png");
    EXPECT_EQ(game.find<ArmatureDisplay>()->getAnimationName(), "qiandao3");
    EXPECT_FALSE(game.seesPicture("daily_blue_box.png"));
    // Picking a box starts its animation but sends nothing yet.
    EXPECT_EQ(sent("POST /checkIn"), 0u);

    game.waitForText("x20");
    game.picture("daily-reward-open");
    game.tapText("COLLECT");
    EXPECT_FALSE(game.find<Window>());
    EXPECT_EQ(gems->getString(), std::to_string(before + 20));

    // The account, read afresh as the next launch does, holds what the counters showed.
    const auto shown = std::pair(coins->getString(), gems->getString());
    // Signing in again overwrites the player with what the server holds. A reward that had been
    // added on the phone alone would make the counters differ from the values noted above.
    game.await([](auto done) { Server::getServer()->login(User::LoginFrom::Guest, "", done); });
    CurrencyLabel::update();
    GemLabel::update();
    game.picture("daily-reward-collected");
    EXPECT_EQ(std::pair(coins->getString(), gems->getString()), shown);
}

TEST_P(RewardWindows, DailyRewardRetriesEverMoreSlowlyAndOffersAWayOut) {
    game.server.reply("POST /checkIn", "{}", 500);
    game.open(DailyRewardWindow::create());
    game.tapPicture("daily_purple_box.png");
    game.waitUntil([&] { return sent("POST /checkIn") > 0; });
    // Moves the checks half a second off the first request, so that they fall between two tries
    // and not on one.
    game.advance(0.5f);
    EXPECT_FALSE(game.seesPicture("window_close.png"));

    std::size_t tries = 2;
    // The count is compared before each pause: 2 tries at first, then 3, 4, 5 and 6 once 1, 2, 4
    // and 8 seconds have gone by. The close button is missing before the first pause and stays on
    // offer from its end.
    for (const float pause : {1.f, 2.f, 4.f, 8.f, 8.f}) {
        EXPECT_EQ(sent("POST /checkIn"), tries++);
        game.advance(pause);
        EXPECT_TRUE(game.seesPicture("window_close.png"));
    }
    game.restoreRoute("POST /checkIn");
    // The delay has stopped growing at 8 seconds, so the next try must come within that time.
    game.waitForText("COLLECT", 8);
}

TEST_P(RewardWindowsOnAnyPhone, GiftBoxOpensForAnAdvertisementAndRetriesItsGrant) {
    game.open(GiftRewardWindow::create());
    game.picture("gift-box");
    get(Answer::No);
    EXPECT_TRUE(game.sees("No reward for closing the AD") && game.seesPicture("daily_blue_box.png"));

    game.server.reply("POST /reward/gem", "{}", 500);
    get(Answer::Yes);
    // The grant is not requested at once: 0.4 seconds after the tap nothing has been sent.
    EXPECT_EQ(sent("POST /reward/gem"), 0u);
    game.waitForText(kFailureText);
    game.server.reply("POST /reward/gem", R"({"gem":20,"totalGem":77})");
    game.advance(7.5f);
    // The repeat comes about 8 seconds after the failure: 7.5 seconds later there is still one
    // request, and the gems must show within another second.
    EXPECT_EQ(sent("POST /reward/gem"), 1u);
    game.waitForText("x20", 1);
    // The new total is taken from the reply.
    EXPECT_TRUE(game.sees("77"));
    game.picture("gift-box-open");
    game.tapText("COLLECT");
    EXPECT_FALSE(game.find<Window>());
}

TEST_P(RewardWindows, GiftSendsItsRewardsOnlyAfterAWatchedAdvertisement) {
    const int hammers = player.hammer;
    game.open(GiftWindow::create({Reward::Coins, Reward::Hammer, Reward::Refresh, Reward::Hammer}));
    game.picture("gift");
    // The two hammers are folded into one entry, "x2". Just one "x1" stands beside it, although
    // the list holds both coins and a refresh.
    EXPECT_THAT(game.texts(), UnorderedElementsAre("GIFT", "x2", "x1", "GET", "NO THANKS"));
    EXPECT_FLOAT_EQ(game.findPicture("prop_hammer.png")->x(), 125 - 57);

    get(Answer::No);
    EXPECT_TRUE(game.sees("Wait a moment"));
    // An advertisement that was not watched to its end must not reach the server.
    EXPECT_EQ(sent("POST /cube/reward"), 0u);
    game.server.reply("POST /cube/reward", "{}", 500);
    get(Answer::Yes);
    EXPECT_TRUE(game.sees(kFailureText));

    // The answer comes when another window is on top, and must leave that one open.
    game.restoreRoute("POST /cube/reward");
    game.server.hold("POST /cube/reward");
    get(Answer::Yes);
    game.open(GiftWindow::create({Reward::MagicWand}));
    game.server.release("POST /cube/reward");
    game.step(2);
    // The late answer still pays for the first gift, while the second gift, which is on top, stays
    // open.
    EXPECT_EQ(player.hammer, hammers + 2);
    EXPECT_TRUE(game.seesPicture("prop_magic_wand.png"));

    game.tapText("NO THANKS");
    EXPECT_FALSE(game.find<Window>());
    // The two requests are the refused one and the held one; declining the second gift sends
    // nothing.
    EXPECT_EQ(sent("POST /cube/reward"), 2u);
}

TEST_P(RewardWindows, GiftPaysOnceHoweverOftenGetIsTapped) {
    const int hammers = player.hammer;
    game.open(GiftWindow::create({Reward::Hammer}));
    // Empties the list of advertisements, so that the counts below start at zero.
    game.host.clearCalls();
    game.host.setAdAnswer(Answer::Later);
    for (int i = 0; i < 2; ++i) game.tapText("GET");
    EXPECT_THAT(game.host.ads(), SizeIs(1));

    // From here the advertisement is over but its reward is still on the way. A tap on GET in this
    // gap must start neither another advertisement nor another request.
    game.server.hold("POST /cube/reward");
    game.host.answerAd(true);
    game.step();
    get(Answer::Yes);
    EXPECT_THAT(game.host.ads(), SizeIs(1));
    game.server.release("POST /cube/reward");
    game.step(2);
    EXPECT_EQ(sent("POST /cube/reward"), 1u);
    EXPECT_EQ(player.hammer, hammers + 1);
    EXPECT_FALSE(game.find<Window>());
}

TEST_P(RewardWindows, CheckinDoublesTodaysCoinsForAnAdvertisementOnce) {
    // The window shows the check-in state held in the configuration, so that state is fetched
    // first.
    game.await([](auto done) { Server::getServer()->checkinStatus(done); });
    const int before = player.currency;
    game.open(CheckinWindow::create());
    get(Answer::No);
    EXPECT_TRUE(game.sees("Wait a moment"));
    get(Answer::Yes);
    // Today's 20 coins count twice for a watched advertisement: a player with 100 would now have
    // 140.
    EXPECT_EQ(player.currency, before + 2 * 20);
    EXPECT_FALSE(game.find<Window>());

    game.open(CheckinWindow::create());
    game.advance(2);
    game.picture("checkin-done");
    get(Answer::Yes);
    EXPECT_FALSE(game.sees("COLLECT") || game.seesPicture("checkin_card_light.png"));
    // The second visit finds the day already taken, so its GET adds no request.
    EXPECT_EQ(sent("POST /checkIn"), 1u);
}

TEST_P(RewardWindows, CheckinStaysBusyAfterAFailedRequest) {
    game.await([](auto done) { Server::getServer()->checkinStatus(done); });
    // With three days checked in the fourth is today's, so the lit card must share its parent with
    // "Day4".
    config.checkinDays = 3;
    game.server.reply("POST /checkIn", "{}", 500);
    game.open(CheckinWindow::create());
    // COLLECT is held back at first and has to appear within the next two seconds.
    EXPECT_FALSE(game.sees("COLLECT"));
    game.advance(2);
    game.picture("checkin");
    EXPECT_EQ(game.findPicture("checkin_card_light.png")->getParent(), game.findText("Day4")->getParent());

    game.host.clearCalls();
    for (const char* button : {"COLLECT", "COLLECT", "GET"}) game.tapText(button);
    game.tapPicture("window_close.png");
    // Of the three taps the first alone leaves an event. The window no longer reacts to COLLECT or
    // GET but can still be closed.
    EXPECT_THAT(game.host.events(), ElementsAre("home_daily_check_collect", "home_daily_check_close"));
}

TEST_P(RewardWindowsOnAnyPhone, WheelStopsEverySpinOnTheNamedPrize) {
    struct Spin {
        const char* reply;
        const char* pictureOnTop;
        int* count;
    };
    game.await([](auto done) { Server::getServer()->luckyWheelConfig(done); });
    // One turn needs 50 gems. The replies below set the balance to 60, so there is enough for each
    // further turn.
    player.gems = 50;
    game.open(LuckyWheelWindow::create());
    game.picture("wheel");
    const Node* disc = game.findPicture("wheel_fg.png");

    for (const Spin& spin :
         {Spin{R"({"type":2,"value":1,"totalNum":777,"gem":60})", "wheel_hammer.png", &player.hammer},
          Spin{R"({"type":1,"value":1,"totalNum":777,"gem":60})", "wheel_magic_wood.png", &player.magicWand},
          Spin{R"({"type":4,"value":200,"totalNum":777,"gem":60})", "wheel_diamonds.png", &player.currency},
          Spin{R"({"type":3,"value":9,"totalNum":777,"gem":60})", "wheel_dollars.png", nullptr}}) {
        SCOPED_TRACE(spin.reply);
        game.server.reply("POST /luckyWheel", spin.reply);
        const Node* expected = game.findPicture(spin.pictureOnTop);
        // The second tap comes while the wheel is turning and must not start another turn; the
        // four cases send four requests in all.
        for (int i = 0; i < 2; ++i) game.tapPicture("wheel_count.png");
        game.advance(1);
        const float early = disc->getRotation();
        EXPECT_TRUE(game.sees("60"));

        game.waitFor<GiftWindow>(4.1f);
        // The rotation falls while the wheel turns, so the earlier value is the larger one. After
        // the first second there must still be more than five full turns, 1800 degrees, to go.
        EXPECT_GT(early - disc->getRotation(), 5 * 360);
        const Vec2 offset = expected->getWorldBounds().center() - disc->getWorldBounds().center();
        // The named prize must stop straight above the centre of the disc, 0.69 * 140 = 96.6 units
        // up, give or take 0.1.
        EXPECT_LT((offset - Vec2{0, 0.69f * 140}).length(), 0.1f);
        // The count is set to the total in the reply and not raised by the prize, so it is 777
        // whatever the player had before. Dollars have no such counter here.
        EXPECT_TRUE(!spin.count || *spin.count == 777);
        game.picture(spin.count ? "wheel-prize" : "wheel-dollars");
        game.tapText("COLLECT");
    }
    EXPECT_TRUE(game.sees("777"));
    EXPECT_EQ(sent("POST /luckyWheel"), 4u);
}

TEST_P(RewardWindows, WheelStaysUsableWithoutGemsPrizesOrAServer) {
    // Runs with no prizes and with 200 equal ones, so that neither an empty wheel nor a crowded
    // one may break the window.
    for (const std::size_t prizes : {0u, 200u}) {
        config.wheelPrizes.assign(prizes, {Wheel::Type::Coins, 5});
        game.open(LuckyWheelWindow::create());
        // One gem short of the price: the player is told so and nothing is sent.
        player.gems = 49;
        game.tapPicture("wheel_count.png");
        game.waitForText("Not enough gems");

        player.gems = 50;
        game.server.reply("POST /luckyWheel", "{}", 500);
        game.tapPicture("wheel_count.png");
        game.waitForText(kFailureText);

        game.server.reply("POST /luckyWheel", R"({"type":4,"value":5,"totalNum":777,"gem":0})");
        game.tapPicture("wheel_count.png");
        // Two seconds are too short for the wheel to stop, so the window is closed in the middle
        // of its turn. The four seconds after that would show a gift window opening late.
        game.advance(2);
        game.tapPicture("window_close.png");
        game.advance(4);
        EXPECT_FALSE(game.find<Window>());
    }
    // Two requests in each pass, the refused one and the granted one.
    EXPECT_EQ(sent("POST /luckyWheel"), 4u);
    // The prize of the turn that was closed counts all the same.
    EXPECT_EQ(player.currency, 777);
}

}  // namespace
