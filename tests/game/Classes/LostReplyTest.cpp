// A reply can be lost after the services have acted on its request. Each action of the player's then acts on the
// account once, whoever sends it again, and the screen shows what the services did.

#include "ChallengeFixture.h"
#include "Classes/Node/Challenge/ChallengeInputNode.h"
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

using support::Answer, support::Driver;
using Reward = Level::Reward;

// Needs an open window with a GET button. The wait is short, so a failure text can still be
// checked right afterwards.
void getForAnAdvertisement(Driver& game) {
    game.host.setAdAnswer(Answer::Yes);
    game.tapText("GET");
    game.advance(0.4f);
}

/// Home, with the day's gems collected, which makes 50.
void collectTheDailyGems(Driver& game) {
    // The lambda drops checkin's number, as done takes the success alone.
    game.await([](auto done) { Server::getServer()->checkin([done](bool ok, int) { done(ok); }); });
}

/// The wheel, with the 50 gems of a spin, whose reply is lost after the services took them.
void spinAndLoseTheReply(Driver& game) {
    game.signIn();
    collectTheDailyGems(game);
    game.await([](auto done) { Server::getServer()->luckyWheelConfig(done); });
    game.open(LuckyWheelWindow::create());
    // Set after the other requests have been answered, so that the spin is what loses its reply.
    game.loseReplies("POST /luckyWheel");
    game.tapPicture("wheel_count.png");
    game.waitForText(kFailureText);
}

Player& player() {
    return *Player::getPlayer();
}

TEST(LostReply, OfAWonLevelBooksOneWinThatTheNextLaunchShows) {
    constexpr const char* kLevelEnd = "POST /game/levelEnd";
    const support::ScratchFolder data;
    const support::ScratchFolder accounts;
    const Driver::Options phone{.dataDirectory = data.path(), .servicesDirectory = accounts.path()};

    // Each half runs in a process of its own, so the second launch knows only what the two folders
    // kept. They are created outside both halves to outlive the first.
    EXPECT_TRUE(support::passesInAProcessOfItsOwn([&] {
        // Level 2 with 220 coins; clearing "apple" wins it.
        support::PlayDriver game(phone);
        game.startMission(R"({"2": {"0": 2, "1": 1}})");
        game.setBoard(kStormyBoard);
        game.loseReplies(kLevelEnd);
        game.playTurnMatching("apple");
        EXPECT_TRUE(game.sees(kFailureText));

        // Nothing is tapped after the failure: the game sends the report again by itself. That
        // makes two requests but one win, which pays 22 on top of 220.
        game.waitForText("NEXT", 3);
        game.picture("lost-reply-level");
        EXPECT_TRUE(game.sees("Level 2") && game.sees("x22"));
        EXPECT_EQ(game.server.requests(kLevelEnd).size(), 2u);
        const support::StoredAccount account = game.account();
        EXPECT_EQ(std::pair(account.gameLevel, account.coins), std::pair(3, 242));
        game.tapText("NEXT");
        game.advance(2);
        EXPECT_TRUE(game.sees("TASK OF LEVEL 3"));
        EXPECT_EQ(player().currency, 242);
    }));
    ASSERT_TRUE(support::passesInAProcessOfItsOwn([&] {
        Driver game(phone);
        home_steps::launchAgain(game);
        home_steps::watchIntro(game);
        game.waitUntil([&] { return game.seesPicture("icon_start.png"); });
        EXPECT_TRUE(game.sees("Level 3")) << testing::PrintToString(game.texts());
    }));
}

TEST(LostReply, OfTheGiftBoxGrantsItOnceAndTheRetryShowsItsGems) {
    Driver game;
    game.signIn();
    // The size of the gift is not fixed here, so it is worked out from the balance before and
    // after. A gift granted twice would double the difference and no longer match the number on
    // the screen.
    const int gems = game.account().gems;
    game.open(GiftRewardWindow::create());
    game.loseReplies("POST /reward/gem");
    getForAnAdvertisement(game);
    game.waitForText(kFailureText);
    game.waitForText("COLLECT", 9);
    game.picture("lost-reply-gift-box");

    const int granted = game.account().gems - gems;
    EXPECT_TRUE(game.sees("x" + std::to_string(granted))) << "granted " << granted;
    EXPECT_EQ(player().gems, gems + granted);
    EXPECT_EQ(game.server.requests("POST /reward/gem").size(), 2u);
}

TEST(LostReply, OfTheDailyRewardShowsTheDaysGems) {
    Driver game;
    game.signIn();
    const int gems = game.account().gems;
    game.open(DailyRewardWindow::create());
    game.loseReplies("POST /checkIn");
    game.tapPicture("daily_blue_box.png");
    game.waitForText("COLLECT");
    game.picture("lost-reply-daily-reward");
    EXPECT_TRUE(game.sees("x20"));
    // A second grant would make this 40.
    EXPECT_EQ(game.account().gems, gems + 20);
    EXPECT_EQ(player().gems, gems + 20);
}

TEST(LostReply, OfASpinShowsThePrizeOfTheOneSpinCharged) {
    Driver game;
    spinAndLoseTheReply(game);
    EXPECT_EQ(game.account().gems, 0);

    // The account is already at 0, so this tap can succeed only as a repeat of the spin that was
    // paid for, not as a new one.
    game.tapPicture("wheel_count.png");
    game.waitFor<GiftWindow>(7);
    game.picture("lost-reply-wheel");
    EXPECT_EQ(game.account().gems, 0);
    EXPECT_EQ(player().gems, 0);
    EXPECT_TRUE(game.sees("COLLECT"));
}

TEST(LostReply, OfASpinThatTheGameSettledWhileTheWheelWaitedShowsItsPrizeAtTheNextTap) {
    Driver game;
    spinAndLoseTheReply(game);
    // Unlike the test before, this one leaves the game time to repeat the request by itself, and
    // it learns of the charge without a tap.
    game.advance(3);
    EXPECT_EQ(player().gems, 0);

    game.tapPicture("wheel_count.png");
    game.waitFor<GiftWindow>(7);
    EXPECT_FALSE(game.sees("Not enough gems"));
    // The lost request and the game's own repeat make two. The tap must therefore show the prize
    // already received, without asking again or refusing for want of gems.
    EXPECT_EQ(game.server.requests("POST /luckyWheel").size(), 2u);
    EXPECT_EQ(game.account().gems, 0);
}

TEST(LostReply, OfAnInvitationCodeTakesItOnceAndTheNextSubmitSucceeds) {
    // Ada's code, from a phone of her own; the player then signs in as the guest of this one.
    ChallengeDriver game;
    const std::string code = game.friendOnAPhoneOfTheirOwn("ada").code;
    game.signInAsTheGuest();
    // Guards the set-up: the code must belong to somebody other than the player who enters it.
    ASSERT_NE(User::getUser()->userCode, code);

    int accepted = 0;
    // Adds one for each success reported, so that a second report would show as 2.
    game.open(ChallengeInputNode::create([&](bool ok) { accepted += ok; }));
    game.loseReplies("POST /checkCode");
    game.enterCode(code);
    EXPECT_TRUE(game.sees("Invalid invitation code"));
    // The popup calls the code invalid although the services have taken it; the next submit has to
    // clear this up.
    EXPECT_TRUE(game.account().enteredACode);

    // The code is still in the field, so it is sent again without typing.
    game.tapText("SUBMIT");
    game.step();
    game.picture("lost-reply-code");
    EXPECT_TRUE(game.sees("Success"));
    EXPECT_EQ(accepted, 1);
    EXPECT_GT(Config::getConfig()->writeCodeDollar, 0);
}

/// Level 2 with 220 coins and 2 hammers.
class LostPlayReply : public PlayTest {
protected:
    LostPlayReply() { startMission(); }

    // Compares both sides with the same numbers, so a failure tells whether the services or the
    // game went astray.
    void expectCoinsAndHammers(int coins, int hammers) {
        const support::StoredAccount stored = account();
        EXPECT_EQ(std::pair(stored.coins, stored.hammers), std::pair(coins, hammers)) << "at the services";
        EXPECT_EQ(std::pair(player().currency, player().hammer), std::pair(coins, hammers)) << "in the game";
    }
};

TEST_F(LostPlayReply, OfAPurchaseSellsOneLotWhenTheRowIsTappedAgain) {
    loseReplies("POST /prop");
    open(PropsWindow::create(Prop(Prop::Type::Hammer)));
    const auto buyTwo = [&] {
        // The row is found by its price, and looked up afresh for each tap.
        tap(find<engine::Label>([](const auto& label) { return label.getString() == "200"; }));
        step();
    };
    buyTwo();
    ASSERT_TRUE(find<PropsWindow>());
    // The lot is sold, 2 + 2 hammers, while the window stays open because the game has not heard
    // of it.
    EXPECT_EQ(account().hammers, 4);

    buyTwo();
    advance(1);
    picture("lost-reply-purchase");
    EXPECT_FALSE(find<PropsWindow>());
    // One lot leaves 220 - 200 = 20 coins. That could not pay for another, so the second tap has
    // to count as the same purchase.
    expectCoinsAndHammers(20, 4);
}

TEST_F(LostPlayReply, OfAPurchaseSettledWhileTheWindowWaitedShowsTheLotAndClosesAtTheNextTap) {
    loseReplies("POST /prop");
    open(PropsWindow::create(Prop(Prop::Type::Hammer)));
    const auto buyTwo = [&] {
        tap(find<engine::Label>([](const auto& label) { return label.getString() == "200"; }));
        step();
    };
    buyTwo();
    // Long enough for the game to repeat the purchase by itself and show the 20 coins left behind
    // the open window.
    advance(3);
    expectCoinsAndHammers(20, 4);
    EXPECT_TRUE(sees("20"));

    buyTwo();
    advance(1);
    // With 20 coins in hand, a price check made before looking at the settled purchase would
    // refuse this tap.
    EXPECT_FALSE(sees("Not enough currency"));
    EXPECT_FALSE(find<PropsWindow>());
    expectCoinsAndHammers(20, 4);
}

TEST_F(LostPlayReply, OfTheGiftPaysItOnceForTheNextAdvertisement) {
    loseReplies("POST /cube/reward");
    open(GiftWindow::create({Reward::Coins, Reward::Hammer}));
    getForAnAdvertisement(*this);
    EXPECT_TRUE(sees(kFailureText));

    // The second advertisement collects the payment that the first one earned: 220 + 20 coins and
    // 2 + 1 hammers, once.
    getForAnAdvertisement(*this);
    advance(1);
    picture("lost-reply-gift");
    EXPECT_FALSE(find<GiftWindow>());
    expectCoinsAndHammers(240, 3);
}

TEST_F(LostPlayReply, OfAHammerChargesItOnceAndTheBadgeFollows) {
    setBoard(kStormyBoard);
    loseReplies("PUT /prop");
    // Picks the hammer first and then the tile. The tile must still be on the board, which holds
    // for the second blow at "stay" because the first one's reply was lost.
    const auto hammer = [&](const std::string& word) {
        tapProp("game_hammer.png");
        tap(tileWith(word));
        advance(0.5f);
    };
    hammer("stay");
    EXPECT_TRUE(sees(kFailureText));
    EXPECT_EQ(account().hammers, 1);

    // Finishes the blow already charged, so the tile goes and the count stays at 1.
    hammer("stay");
    waitForRest();
    picture("lost-reply-hammer");
    EXPECT_EQ(tileWith("stay"), nullptr);
    expectCoinsAndHammers(220, 1);

    // A blow at another tile is a new action and is charged, which takes the last hammer.
    hammer("keep");
    waitForRest();
    EXPECT_EQ(tileWith("keep"), nullptr);
    expectCoinsAndHammers(220, 0);
}

}  // namespace
