// A reply can be lost after the services have acted, and the player may leave the screen before it sends the action
// again: close the window, quit the level, or sign in to another account. The game still learns what the services
// did, shows it on every screen, and starts the next action from the counts that they hold.

#include <mutex>

#include "ChallengeFixture.h"
#include "Classes/Node/Home/SettingWindow.h"
#include "Classes/Node/Play/PropsWindow.h"
#include "Classes/Node/Reward/DailyRewardWindow.h"
#include "Classes/Node/Reward/GiftRewardWindow.h"
#include "Classes/Node/Reward/GiftWindow.h"
#include "Classes/Node/Reward/LuckyWheelWindow.h"
#include "PlayFixtures.h"
#include "Scene/HomeScreenSteps.h"
#include "data/Player.h"
#include "seeds/Seeds.h"

namespace {

using support::Driver;
using Reward = Level::Reward;

constexpr float kResendSeconds = 2;

Player& player() {
    return *Player::getPlayer();
}

/// Waits past the moment at which the game sends an action again once its screen has gone.
void outwaitTheResend(Driver& game) {
    game.advance(kResendSeconds + 0.5f);
}

/// What the game and the services hold of the player's gems, coins and hammers, which must agree.
void expectTheServicesCounts(const Driver& game) {
    const support::StoredAccount stored = game.account();
    EXPECT_EQ(player().gems, stored.gems) << "gems";
    EXPECT_EQ(player().currency, stored.coins) << "coins";
    EXPECT_EQ(player().hammer, stored.hammers) << "hammers";
    EXPECT_EQ(player().level, stored.gameLevel) << "level";
}

/// The day's gems collected, which makes a new player's 50, and the wheel's prizes known.
void readyTheWheel(Driver& game) {
    game.await([](auto done) { Server::getServer()->checkin([done](bool ok, int) { done(ok); }); });
    game.await([](auto done) { Server::getServer()->luckyWheelConfig(done); });
}

/// Pauses the level and quits to a home screen that is ready.
void quitToHome(Driver& game) {
    Store::getStore()->hasWatchSynopsis();
    game.tapPicture("pause.png");
    game.tapText("Quit");
    game.waitFor<LoadingScene>();
    home_steps::watchIntro(game);
    home_steps::waitForTheStartButton(game);
    game.advance(home_steps::kEntranceSeconds);
    if (!game.find<DailyRewardWindow>()) return;
    game.tapPicture("daily_blue_box.png");
    game.waitForText("COLLECT");
    game.tapText("COLLECT");
    game.waitUntil([&] { return !game.find<DailyRewardWindow>(); });
}

void spin(Driver& game) {
    game.tapPicture("wheel_count.png");
}

TEST(LostReplyAfterLeaving, OfAWonLevelQuitIsTheLevelThatHomeShowsAndStartPlays) {
    const support::ScratchFolder data;
    const support::ScratchFolder accounts;
    const Driver::Options phone{.dataDirectory = data.path(), .servicesDirectory = accounts.path()};

    EXPECT_TRUE(support::passesInAProcessOfItsOwn([&] {
        // Level 2 with 220 coins, played from a home screen that has signed in; clearing "apple" wins it.
        support::PlayDriver game(phone);
        game.launch();
        game.reachHome();
        game.startMission(R"({"2": {"0": 2, "1": 1}})");
        game.setBoard(kStormyBoard);
        game.loseReplies("POST /game/levelEnd");
        game.playTurnMatching("apple");
        EXPECT_TRUE(game.sees(kFailureText));
        quitToHome(game);
        outwaitTheResend(game);

        game.picture("left-screen-level");
        EXPECT_TRUE(game.sees("Level 3") && game.sees("242")) << testing::PrintToString(game.texts());
        EXPECT_EQ(game.account().gameLevel, 3);
        expectTheServicesCounts(game);
        game.tapPicture("icon_start.png");
        game.waitForText("TASK OF LEVEL 3", 3);
    }));
    ASSERT_TRUE(support::passesInAProcessOfItsOwn([&] {
        Driver game(phone);
        home_steps::launchAgain(game);
        home_steps::watchIntro(game);
        home_steps::waitForTheStartButton(game);
        EXPECT_TRUE(game.sees("Level 3")) << testing::PrintToString(game.texts());
    }));
}

TEST(LostReplyAfterLeaving, OfAWonLevelHoldsStartUntilTheServicesHaveDecided) {
    // Quit at once, and START before the game would send the report again: the level waits for it.
    support::PlayDriver game;
    game.startMission(R"({"2": {"0": 2, "1": 1}})");
    game.setBoard(kStormyBoard);
    game.loseReplies("POST /game/levelEnd");
    game.playTurnMatching("apple");
    quitToHome(game);
    game.tapPicture("icon_start.png");
    game.waitForText("TASK OF LEVEL 3", 3);
    EXPECT_EQ(game.server.requests("POST /game/levelEnd").size(), 2u);
    EXPECT_EQ(game.account().gameLevel, 3);
}

TEST(LostReplyAfterLeaving, OfAWonLevelWhileTheNetworkIsDownLeavesHomeUsableAndStartsOnceItIsBack) {
    constexpr const char* kLevelEnd = "POST /game/levelEnd";
    support::PlayDriver game;
    game.launch();
    game.reachHome();
    game.startMission(R"({"2": {"0": 2, "1": 1}})");
    game.setBoard(kStormyBoard);
    game.loseReplies(kLevelEnd);
    game.playTurnMatching("apple");
    game.server.cutIn(kLevelEnd, [](const support::Request&) { return true; },
                      {.body = "<html></html>", .status = 502});
    quitToHome(game);
    outwaitTheResend(game);

    game.tapPicture("icon_start.png");
    game.waitForText(kFailureText);
    game.picture("left-screen-start-offline");
    game.waitUntil([&] { return !game.find<kv::Alert>(); });
    EXPECT_TRUE(game.find<LoadingScene>());
    EXPECT_TRUE(game.sees("Level 2"));
    game.tapPicture("icon_setting.png");
    EXPECT_TRUE(game.find<SettingWindow>());
    game.tapPicture("window_close.png");

    game.server.release(kLevelEnd);
    game.tapPicture("icon_start.png");
    game.waitForText("TASK OF LEVEL 3", 3);
    EXPECT_EQ(game.account().gameLevel, 3);
}

TEST(LostReplyAfterLeaving, OfTheGiftBoxClosedBeforeItsRetryShowsItsGems) {
    Driver game;
    game.signIn();
    game.open(GiftRewardWindow::create());
    game.loseReplies("POST /reward/gem");
    game.host.setAdAnswer(support::Answer::Yes);
    game.tapText("GET");
    game.waitForText(kFailureText);
    game.tapPicture("window_close.png");
    outwaitTheResend(game);

    game.open(LuckyWheelWindow::create());
    game.picture("left-screen-gift-box");
    expectTheServicesCounts(game);
    EXPECT_TRUE(game.sees(std::to_string(game.account().gems)));
    EXPECT_EQ(game.server.requests("POST /reward/gem").size(), 2u);
}

TEST(LostReplyAfterLeaving, OfTheDailyRewardClosedAfterThreeFailuresShowsItsGemsAndTheWheelTakesThem) {
    // The day's 20 gems make the 50 of a spin.
    Driver game;
    game.signIn();
    game.await([](auto done) { Server::getServer()->luckyWheelConfig(done); });
    game.loseReplies("POST /checkIn", 3);
    game.open(LuckyWheelWindow::create());
    game.open(DailyRewardWindow::create());
    game.tapPicture("daily_blue_box.png");
    game.waitUntil([&] { return game.seesPicture("window_close.png") && !game.find<kv::Alert>(); });
    game.tapPicture("window_close.png");
    outwaitTheResend(game);

    game.picture("left-screen-daily-reward");
    EXPECT_TRUE(game.sees("50"));
    expectTheServicesCounts(game);
    spin(game);
    game.advance(1);
    EXPECT_FALSE(game.sees("Not enough gems"));
    EXPECT_EQ(game.account().gems, 0);
}

TEST(LostReplyAfterLeaving, OfASpinWhoseWheelWasClosedCountsItsPrizeForTheNextSpin) {
    Driver game;
    game.signIn();
    readyTheWheel(game);
    game.loseReplies("POST /luckyWheel");
    game.open(LuckyWheelWindow::create());
    spin(game);
    game.waitForText(kFailureText);
    game.tapPicture("window_close.png");
    outwaitTheResend(game);
    expectTheServicesCounts(game);
    EXPECT_EQ(player().gems, 0);

    // The spin took the 50 gems, so the next is refused here.
    game.open(LuckyWheelWindow::create());
    game.picture("left-screen-wheel");
    EXPECT_TRUE(game.sees("0"));
    spin(game);
    EXPECT_TRUE(game.sees("Not enough gems"));
    EXPECT_EQ(game.server.requests("POST /luckyWheel").size(), 2u);
    expectTheServicesCounts(game);
}

TEST(LostReplyAfterLeaving, OfAnInvitationCodeWhosePopupWasClosedShowsItTakenOnTheChallenge) {
    // Ada's code, from a phone of her own; the player then signs in with Google on this one and takes the lucky money.
    ChallengeDriver game;
    const std::string code = game.friendOnAPhoneOfTheirOwn("ada").code;
    game.signInWithGoogle("bob");
    game.takeLuckyMoney();
    game.openChallenge();
    const std::string before = game.findText("INPUT CODE") ? "offered" : "missing";
    ASSERT_EQ(before, "offered");

    game.tapText("INPUT CODE");
    game.loseReplies("POST /checkCode");
    game.enterCode(code);
    EXPECT_TRUE(game.sees("Invalid invitation code"));
    game.tapPicture("challenge_close.png");
    outwaitTheResend(game);

    game.picture("left-screen-code");
    EXPECT_TRUE(game.account().enteredACode);
    EXPECT_TRUE(User::getUser()->isWriteCode);
    EXPECT_FALSE(game.sees("INPUT CODE"));
    EXPECT_TRUE(game.sees("$ " + Player::getCashString(Config::getConfig()->dollar)))
        << testing::PrintToString(game.texts());
}

/// Level 2 with 220 coins and 2 hammers.
class LostPlayReplyAfterLeaving : public PlayTest {
protected:
    LostPlayReplyAfterLeaving() { startMission(); }
};

TEST_F(LostPlayReplyAfterLeaving, OfAPurchaseWhoseWindowWasClosedShowsTheLotInTheBarAndTheBadge) {
    loseReplies("POST /prop");
    open(PropsWindow::create(Prop(Prop::Type::Hammer)));
    tap(find<engine::Label>([](const auto& label) { return label.getString() == "200"; }));
    step();
    ASSERT_TRUE(find<PropsWindow>());
    tapPicture("window_close.png");
    outwaitTheResend(*this);

    picture("left-screen-purchase");
    expectTheServicesCounts(*this);
    EXPECT_EQ(std::pair(player().currency, player().hammer), std::pair(20, 4));
    EXPECT_TRUE(sees("20"));
    EXPECT_TRUE(sees("4"));
}

TEST_F(LostPlayReplyAfterLeaving, OfABlocksCoinsIsSentAgainByItself) {
    // The block joined to "apple" carries coins.
    setBoard({{0, 0, 2, kGreen, "apple"}, {0, 2, 1, kGreen}, {0, 6, 2, kPink, "stay"}});
    board().tileNodeWithGroupId(1)->showTileReawrd(Reward::Coins);
    loseReplies("POST /cube/reward");
    playTurnMatching("apple");
    outwaitTheResend(*this);
    picture("left-screen-block-coins");
    expectTheServicesCounts(*this);
    EXPECT_EQ(player().currency, 240);
    EXPECT_TRUE(sees("240"));
    EXPECT_EQ(server.requests("POST /cube/reward").size(), 2u);
}

/// The game and the services agree on everything that a spin can change.
void expectTheServicesProps(const Driver& game) {
    const support::StoredAccount stored = game.account();
    EXPECT_EQ(std::tuple(player().currency, player().gems, player().hammer, player().magicWand),
              std::tuple(stored.coins, stored.gems, stored.hammers, stored.magicWands));
}

TEST(LateReply, OfAnotherAccountChangesNothingOfTheOneThatThePlayerSignedInTo) {
    // Gina's account, made on a phone of her own, holds 30 gems; the guest of this one spins away its 50.
    ChallengeDriver game;
    const std::string gina = game.friendOnAPhoneOfTheirOwn("gina").uid;
    game.signInAsTheGuest();
    readyTheWheel(game);

    game.open(LuckyWheelWindow::create());
    game.server.holdReplies("POST /luckyWheel");
    spin(game);
    game.server.awaitHandling();
    game.tapPicture("window_close.png");
    game.signInWithGoogle("gina");
    ASSERT_EQ(User::getUser()->uid, gina);
    game.server.release("POST /luckyWheel");
    game.advance(1);

    EXPECT_EQ(player().gems, 30);
    expectTheServicesProps(game);
}

/// A spin's reply that grants a third hammer, as the services' draw may, so that the prize is one that the game counts.
constexpr const char* kThirdHammer = R"({"type":2,"value":1,"totalNum":3,"gem":0})";

TEST(LateReply, OfAWheelClosedDuringItsTurnCountsThePrize) {
    Driver game;
    game.signIn();
    readyTheWheel(game);
    game.server.reply("POST /luckyWheel", kThirdHammer);
    game.open(LuckyWheelWindow::create());
    spin(game);
    game.advance(1);
    game.tapPicture("window_close.png");
    game.advance(6);
    EXPECT_FALSE(game.find<GiftWindow>());
    EXPECT_EQ(std::pair(player().hammer, player().gems), std::pair(3, 0));
}

TEST(LateReply, OfASignInFromTheChallengeTakesNoPrizeBack) {
    // A new Google account takes the guest's over, while its reply is held and the guest spins.
    ChallengeDriver game;
    readyTheWheel(game);
    game.server.holdReplies("POST /login");
    User::getUser()->idToken.clear();
    game.host.setLoginAnswer(support::Answer::Yes, R"({"accessToken":"newcomer"})");
    bool signedIn = false;
    Login::getLogin()->thirdLogin(User::LoginFrom::Google, [&](bool ok) { signedIn = ok; });
    game.server.awaitHandling();

    game.server.reply("POST /luckyWheel", kThirdHammer);
    game.open(LuckyWheelWindow::create());
    spin(game);
    game.waitFor<GiftWindow>(7);
    game.tapText("COLLECT");
    game.server.release("POST /login");
    game.waitUntil([&] { return signedIn; });
    game.advance(1);
    EXPECT_EQ(User::getUser()->from, User::LoginFrom::Google);
    // The sign-in was sent before the spin, which its reply must not undo.
    EXPECT_EQ(std::pair(player().hammer, player().gems), std::pair(3, 0));
}

TEST_F(LostPlayReplyAfterLeaving, OfAPurchaseThatTheServicesTakeOnlyAfterTheNextActionActsOnce) {
    // The purchase's first request waits at a gateway past the game's time-out; its repeat goes through.
    home_steps::setReadTimeout(std::chrono::seconds(1));
    const auto heldArrival = std::make_shared<std::optional<std::size_t>>();
    const auto mutex = std::make_shared<std::mutex>();
    server.hold("POST /prop", [heldArrival, mutex](const support::Request& request) {
        const std::scoped_lock lock(*mutex);
        if (!*heldArrival) *heldArrival = request.arrival;
        return request.arrival == **heldArrival;
    });
    open(PropsWindow::create(Prop(Prop::Type::Hammer)));
    tap(find<engine::Label>([](const auto& label) { return label.getString() == "200"; }));
    step();
    tapPicture("window_close.png");
    ASSERT_TRUE(engine::HttpClient::getInstance()->waitForReplies(0, std::chrono::minutes(1)));
    outwaitTheResend(*this);
    await([](auto done) { Server::getServer()->tileReward(Reward::Coins, done); });

    server.release("POST /prop");
    server.awaitHandling();
    advance(1);
    EXPECT_EQ(server.requests("POST /prop").size(), 2u);
    expectTheServicesCounts(*this);
    EXPECT_EQ(std::pair(player().currency, player().hammer), std::pair(40, 4));
}

TEST_F(LostPlayReplyAfterLeaving, TwoActionsAtOnceLeaveTheTotalsOfTheLaterOne) {
    // A block's coins, whose reply is slow, and the level's report right behind it.
    server.holdReplies("POST /cube/reward");
    Server::getServer()->tileReward(Reward::Coins, {});
    server.awaitHandling();
    Server::getServer()->mission(0, true, {});
    advance(1);
    server.release("POST /cube/reward");
    advance(1);
    expectTheServicesCounts(*this);
}

}  // namespace
