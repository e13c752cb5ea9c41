/*
 * Follows players through the daily challenge, from the introduction and sign-in to the claimed
 * money, the invitation code and the way home. Two helpers tell the views apart by their texts:
 * the closed view still offers the claim, and the main view offers the invitation instead. The
 * tests hold or fail requests to make answers arrive at awkward moments, and change the shared
 * configuration or the clock to reach states that would otherwise take a day. Where two players
 * meet, they sign in by turns on one driver, so whatever is needed of a player is copied before
 * the next one signs in.
 */
#include "ChallengeFixture.h"
#include "Classes/Node/Challenge/ChallengeInputNode.h"
#include "Classes/Node/Challenge/ChallengeLoginNode.h"
#include "Classes/Scene/LoadingScene.h"
#include "data/Player.h"
#include "engine/base/Clock.h"
#include "server/BuildSettings.h"

using namespace testing;
using support::Answer;

namespace {

constexpr const char* kClaim = ChallengeDriver::kClaim;
constexpr const char* kInvite = ChallengeDriver::kInvite;

// The title is part of the test because the introduction shows the claim button as well, but
// without the title.
bool showsClosedView(const support::Driver& game) {
    return game.sees("DAILY CHALLENGE") && game.sees(kClaim) && !game.sees(kInvite);
}

bool showsMainView(const support::Driver& game) {
    return game.sees("DAILY CHALLENGE") && game.sees(kInvite) && !game.sees(kClaim) &&
           !game.sees("Lucky money for you!");
}

using DailyViews = OnBothScreens;
INSTANTIATE_TEST_SUITE_P(Notch, DailyViews, Bool());

TEST_P(DailyViews, AGuestSignsInTakesTheMoneyAndReachesTheMainView) {
    game.openChallenge();
    game.advance(2);
    game.picture("challenge-intro");
    // The match is exact: the introduction shows the claim button and no other text.
    EXPECT_THAT(game.texts(), ElementsAre(kClaim));

    game.tapText(kClaim);
    game.picture("challenge-login");
    game.tapText("LOGIN WITH GOOGLE");
    game.waitForText("Lucky money for you!");
    game.picture("challenge-lucky-money");
    const std::string amount = Player::getCashString(Config::getConfig()->initDollar);
    // The amount comes from the configuration, so an unset one would otherwise match its own "0"
    // on the screen.
    EXPECT_NE(amount, "0");
    EXPECT_THAT(game.texts(), ElementsAre("Lucky money for you!", "$ " + amount, "CASH OUT"));

    game.tapText("CASH OUT");
    game.picture("challenge-input");
    ASSERT_TRUE(game.find<ChallengeInputNode>());
    game.tapPicture("challenge_close.png");
    game.advance(1);
    game.picture("challenge-main");
    EXPECT_TRUE(showsMainView(game));
    // The label ends in 17 spaces here; after a code has been entered, as in the test with the
    // friend, it is looked for without them.
    EXPECT_THAT(game.texts(), IsSupersetOf({"$ " + amount, "+$" + amount,
                                            "My code: " + User::getUser()->userCode + std::string(17, ' ')}));
    // The notch moves the back button down by 24.
    EXPECT_EQ(game.findPicture("challenge_nav_back.png")->getWorldBounds().top(), GetParam() ? 768 : 792);
    EXPECT_THAT(
        game.host.eventContents(),
        ElementsAre("challenge_open_getluckmoney_click", "challenge_open_loginpopup_google_click",
                    "challenge_inputcode_click", "challenge_invitepopup_show", "challenge_invitepopup_close_click"));
}

TEST_P(DailyViews, AGuestWhoDeclinesCanStillClaimFromTheHeader) {
    // Ends in .99 to show that the amount is cut and not rounded: the text below says $1234.
    Config::getConfig()->issuedDollar = 1234.99f;
    game.openChallenge();
    game.tapText(kClaim);
    game.tapPicture("challenge_close.png");
    game.advance(1);
    game.picture("challenge-closed");
    EXPECT_TRUE(showsClosedView(game));
    EXPECT_TRUE(game.sees("$1234 has been issued today"));
    EXPECT_TRUE(game.sees("Start daily cash reward challenge\nAchieve to $100 to cash out with Paypal"));

    game.host.setLoginAnswer(Answer::No);
    game.tapText(kClaim);
    // The leading spaces belong to the label and are needed to find it.
    game.tapText("    LOGIN WITH FACEBOOK");
    game.waitForText("Login Failed");
    EXPECT_FALSE(game.find<ChallengeLoginNode>());

    game.host.setLoginAnswer(Answer::Yes);
    // Signing in now works but the claim after it fails, which must leave the closed view usable
    // for another try.
    game.server.reply("POST /open", "{}", 500);
    game.tapText(kClaim);
    game.tapText("    LOGIN WITH FACEBOOK");
    game.waitForText(kFailureText);
    EXPECT_TRUE(showsClosedView(game));

    game.restoreRoute("POST /open");
    // The player is signed in by now, so the claim goes through without the login popup.
    game.tapText(kClaim);
    game.waitForText(kInvite);
    EXPECT_TRUE(showsMainView(game));
}

TEST(DailyScene, AFailedAutomaticClaimLeavesTheClosedViewWithOneClaimAtATime) {
    ChallengeDriver game;
    game.signInWithGoogle();
    game.server.reply("POST /open", "{}", 500);
    // For a signed-in player the claim is made on opening, with no tap.
    game.openChallenge();
    EXPECT_TRUE(game.sees(kFailureText));
    ASSERT_TRUE(showsClosedView(game));

    game.restoreRoute("POST /open");
    game.server.hold("POST /open");
    game.tapText(kClaim);
    game.tapText(kClaim);
    game.server.release("POST /open");
    game.waitForText(kInvite);
    // One request is the failed automatic claim and the other comes from the two taps, the second
    // of which fell while the first was still held.
    EXPECT_THAT(game.server.requests("POST /open"), SizeIs(2));
}

TEST(DailyScene, AGuestWhoseMoneyCountsAsTakenGetsTheClosedView) {
    ChallengeDriver game;
    Config::getConfig()->challengeOpen = true;
    game.openChallenge();
    EXPECT_TRUE(showsClosedView(game));
}

TEST(DailyScene, AClaimThatOutlastsTheIntroEndsInTheMainView) {
    ChallengeDriver game;
    game.openChallenge();
    game.server.hold("POST /open");
    game.tapText(kClaim);
    game.tapText("LOGIN WITH GOOGLE");
    // The login popup has to be gone before the introduction behind it can be closed.
    game.waitUntil([&] { return !game.find<ChallengeLoginNode>(); });
    // Closing the introduction leaves the closed view with the claim still under way; its answer
    // must then turn that view into the main one.
    game.tapPicture("challenge_close.png");
    game.server.release("POST /open");
    game.step(2);
    EXPECT_TRUE(showsMainView(game));
}

TEST(DailyScene, TheCodePopupOpensByItselfOnceADay) {
    ChallengeDriver game;
    game.signInWithGoogle();
    // Takes the money beforehand, so that the scene opens without a claim to make and the popup is
    // the one thing that can come up.
    game.await([](auto done) { Server::getServer()->dailyChallengeOpen(done); });
    game.openChallenge();
    EXPECT_TRUE(game.find<ChallengeInputNode>());
    game.openChallenge();
    EXPECT_FALSE(game.find<ChallengeInputNode>());
}

TEST(DailyScene, TheCountdownStaysWithinADay) {
    ChallengeDriver game;
    game.signInWithGoogle();
    game.takeLuckyMoney();
    game.openChallenge();
    // The time left is 86400 seconds less those since the opening: 3600 leaves 23:00:00 and 86399
    // leaves 00:00:01. Past the day it stays at zero. At the opening itself, or with a clock set
    // before it, it stops at 23:59:59 and never shows 24:00:00.
    const std::pair<int, std::string> cases[] = {{3600, "23:00:00"},  {86399, "00:00:01"}, {86400, "00:00:00"},
                                                 {90000, "00:00:00"}, {0, "23:59:59"},     {-5000, "23:59:59"}};
    for (const auto& [secondsSinceOpening, left] : cases) {
        engine::Clock::set(
            std::chrono::system_clock::from_time_t(Config::getConfig()->challengeOpenTime + secondsSinceOpening));
        // Gives the label time to be written again after the jump of the clock.
        game.advance(0.6f);
        EXPECT_THAT(game.texts(),
                    Contains("Rewards will expire after " + left + "\nAchieve to $100 to cash out with Paypal"));
    }
}

TEST(DailyScene, AFriendEntersTheSharedCodeAndBothSeeTheReward) {
    ChallengeDriver game;
    // The pointer is kept across the sign-ins below, so the test relies on the same object being
    // filled for whoever plays.
    const Config* config = Config::getConfig();
    game.signInWithGoogle("ada");
    game.takeLuckyMoney();
    game.openChallenge();
    game.tapText(kInvite);
    game.waitForText("Success");
    // A copy, because the user's own field changes when bob signs in.
    const std::string code = User::getUser()->userCode;
    EXPECT_THAT(game.host.callsTo("shareText"), ElementsAre(ElementsAre(EndsWith("Invitation code: " + code + " Link:"),
                                                                        BuildSettings::get().shareLinkBase + code)));

    game.signInWithGoogle("bob");
    game.takeLuckyMoney();
    game.openChallenge();
    game.tapText("INPUT CODE");
    game.enterCode(code);
    EXPECT_TRUE(game.sees("Success"));
    game.advance(2);
    game.pullList();
    game.picture("challenge-invited");
    EXPECT_GT(config->dollar, config->initDollar);
    EXPECT_THAT(game.texts(),
                IsSupersetOf<std::string>({"Invite reward", "+$" + Player::getCashString(config->writeCodeDollar),
                                           "$ " + Player::getCashString(config->dollar),
                                           "My code: " + User::getUser()->userCode}));
    EXPECT_FALSE(game.sees("INPUT CODE"));
    // Noted while bob is still signed in; ada's list must show him under this name.
    const std::string bob = "Player " + User::getUser()->uid;

    game.signInWithGoogle("ada");
    // Fetches ada's challenge afresh, since her share of the reward was added on the server while
    // bob was playing.
    game.await([](auto done) { Server::getServer()->dailyChallengeIsOpen(done); });
    game.openChallenge();
    game.pullList();
    EXPECT_TRUE(game.sees(bob));
    EXPECT_GT(config->dollar, config->initDollar);
    EXPECT_TRUE(game.sees("$ " + Player::getCashString(config->dollar)));
}

TEST(DailyScene, BackGoesHomeWithACappedInterstitialAndLateAnswersDoNothing) {
    ChallengeDriver game;
    game.signInWithGoogle();
    game.takeLuckyMoney();
    Config::getConfig()->adShowTimes = 1;
    game.host.setShareAnswer(Answer::Later);
    for (int visit = 0; visit < 2; ++visit) {
        // The list of invitations and the answer to the share are both kept back until the scene
        // has been left. When they arrive they must neither show a message nor lead away from the
        // loading scene.
        game.server.hold("GET /inviteLog/*");
        game.openChallenge();
        game.tapText(kInvite);
        game.tapPicture("challenge_nav_back.png");
        game.server.release("GET /inviteLog/*");
        game.host.answerShare(true);
        game.step(2);
        EXPECT_TRUE(runningSceneAs<LoadingScene>());
        EXPECT_FALSE(game.sees("Success"));
    }
    // Two ways home bring one interstitial, as the limit above is set to 1.
    EXPECT_THAT(game.host.ads(), ElementsAre(zr::Bridge::AdMode::Interstitial));
}

}  // namespace
