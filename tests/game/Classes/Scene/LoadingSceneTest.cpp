/*
 * Runs the home screen from launch to the start button against a scripted server and host, and
 * checks what the player sees, what was requested and which account stays stored. A test scripts
 * its replies first, then launches and moves game time on until a text, window or request shows
 * how far the start-up chain has come. Requests and host calls pile up in shared records, so a
 * test that counts them after a certain moment clears them at that moment. The sign-in tests hold
 * the host's answer back and give it late, to show that a choice the player has given up changes
 * nothing. The fixture near the end starts from a home screen that is already loaded, for the
 * buttons' own tests.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "Classes/Node/Challenge/CashBalanceNode.h"
#include "Classes/Node/Home/ResumeWindow.h"
#include "Classes/Node/Reward/CheckinWindow.h"
#include "Classes/Node/Reward/DailyRewardWindow.h"
#include "Classes/Node/Reward/LuckyWheelWindow.h"
#include "Classes/Scene/DailyScene.h"
#include "Classes/Scene/GameScene.h"
#include "Classes/Scene/LoadingScene.h"
#include "Scene/HomeScreenSteps.h"
#include "data/Config.h"
#include "data/Player.h"
#include "data/Store.h"
#include "driver/Driver.h"
#include "server/BuildSettings.h"
#include "uikit/Alert.h"

using namespace testing;
using support::Answer, support::Driver;
using namespace home_steps;

namespace {

// Keeps the order and the repeats of the requests, so that a test can compare the whole chain with
// a list. The /app/event requests are left out, or they would break such a comparison.
std::vector<std::string> pathsAskedFor(const Driver& game) {
    std::vector<std::string> paths;
    for (const auto& request : game.server.requests()) {
        if (request.path != "/app/event") paths.push_back(request.path);
    }
    return paths;
}

// The ASSERT leaves this helper before the picture is dereferenced when it is not on screen, but
// the calling test goes on. Positions are compared by distance, so rounding below 0.01 does not
// matter.
void expectAt(const Driver& game, const std::string& file, Vec2 expected) {
    ASSERT_TRUE(game.seesPicture(file)) << file;
    const Vec2 centre = game.findPicture(file)->getWorldBounds().center();
    EXPECT_LT((centre - expected).length(), 0.01f) << file << " is at " << PrintToString(centre);
}

using FirstLaunch = TestWithParam<bool>;
INSTANTIATE_TEST_SUITE_P(Notch, FirstLaunch, Bool());

// Run once without and once with a notch. The flow is the same for both; the expected positions at
// the end differ.
TEST_P(FirstLaunch, LeadsThroughIntroCaptionsAndSignInToTheStartButton) {
    const bool notch = GetParam();
    Driver game({.notch = notch});
    game.launch();
    game.advance(1.5f);
    game.picture("home-intro");
    game.tap(Vec2{187, 200});
    watchIntro(game);

    // A single matcher in ElementsAre also demands that the caption is the one text on screen. The
    // stored flag is checked before each of the six taps, so it may be set by the last tap and no
    // sooner.
    for (const char* caption :
         {"Welcome to", "Surprise!", "He can learn", "Just play", "You will gain", "Let's start"}) {
        EXPECT_THAT(game.texts(), ElementsAre(StartsWith(caption)));
        // Of the six captions one begins with S, so the picture is taken once, at the second.
        if (caption[0] == 'S') game.picture("home-captions");
        EXPECT_FALSE(Store::getStore()->isWatchSynopsis());
        game.tap(Vec2{187, 200});
    }
    EXPECT_TRUE(Store::getStore()->isWatchSynopsis());
    game.advance(kEntranceSeconds);
    game.picture("home-sign-in");
    EXPECT_THAT(game.texts(), ElementsAre("    LOGIN WITH FACEBOOK", "LOGIN WITH GOOGLE", "PLAY AS GUEST"));
    // Nothing is asked of the server until the player has chosen how to sign in.
    EXPECT_THAT(pathsAskedFor(game), IsEmpty());

    game.tapText("PLAY AS GUEST");
    game.waitFor<DailyRewardWindow>();
    auto paths = pathsAskedFor(game);
    // An assertion and not an expectation, because the sort below starts at the seventh element
    // and needs the list to be that long.
    ASSERT_EQ(paths.size(), 9u);
    // The first six requests must come in this order. The last three may come in any order, so
    // they are sorted before the comparison; the second /words is one of them.
    std::sort(paths.begin() + 6, paths.end());
    EXPECT_THAT(paths, ElementsAre("/app", "/config", "/prop", "/words", "/login", "/gameLevel/config",
                                   "/checkIn/status", "/open", "/words"));
    EXPECT_THAT(game.host.contentsOf("loading_config_end"), ElementsAre(""));
    EXPECT_EQ(User::getUser()->from, User::LoginFrom::Guest);

    game.reachHome();
    game.picture("home");
    const Player* player = Player::getPlayer();
    EXPECT_THAT(game.texts(),
                UnorderedElementsAre("Level 1", std::to_string(player->currency), std::to_string(player->gems)));
    // With the notch the settings button sits 44 lower (772 to 728), while the start button rises
    // by 48 (229.5 to 277.5) and the cash button by 34 (89 to 123). The horizontal positions stay
    // the same.
    expectAt(game, "icon_setting.png", {32, notch ? 728.f : 772.f});
    expectAt(game, "icon_start.png", {187.5f, notch ? 277.5f : 229.5f});
    expectAt(game, "home_button_bg.png", {317, notch ? 123.f : 89.f});

    game.tapPicture("icon_start.png");
    EXPECT_TRUE(game.waitFor<GameScene>()->isMissionMode());
}

// A refusal by the host must neither start the chain nor take the buttons away, so the player can
// go on to another provider on the same screen.
TEST(LoadingScene, KeepsTheSignInButtonsUntilAProviderAgrees) {
    Driver game;
    launchAgain(game, User::LoginFrom::None);
    watchIntro(game);
    game.host.setLoginAnswer(Answer::No);
    game.tapText("LOGIN WITH GOOGLE");
    game.waitForText(kFailureText);
    // The chain reports its start to the host, so the missing event shows that the refused sign-in
    // did not set it off.
    EXPECT_THAT(game.host.events(), Not(Contains("loading_config_start")));

    game.host.setLoginAnswer(Answer::Yes);
    game.tapPicture("facebook_login.png");
    game.waitForText("Level 1");
    EXPECT_EQ(User::getUser()->from, User::LoginFrom::Facebook);
    EXPECT_FALSE(game.sees("LOGIN WITH GOOGLE"));
}

/// Waits at the sign-in buttons of a device that has never signed in, with a host whose sign-in waits for the test.
void reachSignInWithAHostThatWaits(Driver& game) {
    launchAgain(game, User::LoginFrom::None);
    watchIntro(game);
    // From here a sign-in stays open until the test calls answerLogin, or until the game gives it
    // up.
    game.host.setLoginAnswer(Answer::Later);
}

/// Taps a provider's button and waits until the host is asked, once the server has refused the stored token.
void startSignInWith(Driver& game, const std::string& button, zr::Bridge::LoginWith provider) {
    // Compares the last call alone, so an earlier call for another provider does not end the wait.
    // An earlier call for the same provider would end it at once, so a second tap on the same
    // button needs a count of the calls instead.
    game.tapPicture(button);
    const std::vector<std::string> asked{std::to_string(static_cast<int>(provider))};
    game.waitUntil([&] { return !game.host.callsTo("login").empty() && game.host.callsTo("login").back() == asked; });
}

// Looks at the shared user and at a newly constructed one, so that a name or token left by a
// provider is found in either.
void expectTheGuestStored() {
    for (const User& user : {*User::getUser(), User()}) {
        EXPECT_EQ(user.from, User::LoginFrom::Guest);
        EXPECT_EQ(user.name, "");
        EXPECT_EQ(user.idToken, "");
    }
}

// Fits a test that has launched once and not cleared its records. GET /app opens the chain, so one
// such request means one run. Bodies for other providers may stand in the list, as the count is of
// the guest's alone.
void expectOneChainSignedInAsAGuest(const Driver& game) {
    EXPECT_THAT(game.host.events(), Contains("loading_config_start").Times(1));
    EXPECT_EQ(game.server.requests("GET /app").size(), 1u);
    EXPECT_THAT(loginBodies(game), Contains(HasSubstr("\"loginType\":0")).Times(1));
    expectTheGuestStored();
}

TEST(LoadingScene, TheGuestButtonGivesUpASignInThatNeverAnswers) {
    Driver game;
    reachSignInWithAHostThatWaits(game);
    startSignInWith(game, "google_login.png", zr::Bridge::LoginWith::Google);
    game.tapText("PLAY AS GUEST");
    game.waitForText("Level 1");
    EXPECT_FALSE(game.sees("LOGIN WITH GOOGLE"));
    expectOneChainSignedInAsAGuest(game);
}

using LateSignInAnswer = TestWithParam<bool>;
INSTANTIATE_TEST_SUITE_P(Ok, LateSignInAnswer, Bool());

// Run with a late refusal and with a late agreement; neither may touch the guest who is already
// playing.
TEST_P(LateSignInAnswer, IsDroppedOnceTheGuestButtonHasGivenItsSignInUp) {
    Driver game;
    reachSignInWithAHostThatWaits(game);
    startSignInWith(game, "google_login.png", zr::Bridge::LoginWith::Google);
    game.tapText("PLAY AS GUEST");
    game.waitForText("Level 1");
    // Remembered before the late answer comes, as the type of the account alone would not show
    // that the guest had been replaced by another.
    const std::string guest = User::getUser()->uid;

    game.host.answerLogin(zr::Bridge::LoginWith::Google, GetParam());
    game.advance(0.5f);
    EXPECT_FALSE(game.sees(kFailureText));
    // Together with the half second above this makes 4 seconds, longer than the pause of about 3
    // after which a failed chain runs again. A second run set off by the late answer would show in
    // the counts below.
    game.advance(3.5f);
    EXPECT_EQ(User::getUser()->uid, guest);
    expectOneChainSignedInAsAGuest(game);
}

// Each choice gives up the one before it, so the last is the account.
TEST(LoadingScene, TheLastSignInChoiceWinsAndRunsTheOneChain) {
    Driver game;
    reachSignInWithAHostThatWaits(game);
    startSignInWith(game, "google_login.png", zr::Bridge::LoginWith::Google);
    game.tapPicture("google_login.png");
    startSignInWith(game, "facebook_login.png", zr::Bridge::LoginWith::Facebook);
    // Three taps make two calls, one for Google and one for Facebook: the repeated tap on Google
    // adds none.
    EXPECT_THAT(game.host.callsTo("login"), SizeIs(2));
    EXPECT_FALSE(game.sees(kFailureText));
    game.tapText("PLAY AS GUEST");
    game.waitFor<DailyRewardWindow>();

    // Both answers come after the guest's chain has ended, and both agree, which is the case that
    // could replace the account.
    game.host.answerLogin(zr::Bridge::LoginWith::Google, true);
    game.host.answerLogin(zr::Bridge::LoginWith::Facebook, true);
    game.advance(4);
    expectOneChainSignedInAsAGuest(game);
}

// The server refuses Google's token, and a second tap asks a host that never answers. The row says whether the
// server is back by the time that the player taps PLAY AS GUEST.
using GuestAfterARefusedSignIn = TestWithParam<bool>;
INSTANTIATE_TEST_SUITE_P(ServerBack, GuestAfterARefusedSignIn, Bool());

TEST_P(GuestAfterARefusedSignIn, SignsInAsAGuest) {
    const bool serverBack = GetParam();
    Driver game;
    launchAgain(game, User::LoginFrom::None);
    watchIntro(game);
    game.server.reply("POST /login", "{}", 401);
    game.tapText("LOGIN WITH GOOGLE");
    game.waitForText(kFailureText);
    // The refused sign-in has already left Google as the user's kind of account, so the guest's
    // button has to undo that, not just fill in a blank. The rest of the test means little without
    // this state, hence the assertion.
    ASSERT_EQ(User::getUser()->from, User::LoginFrom::Google);
    game.host.setLoginAnswer(Answer::Later);
    game.tapText("LOGIN WITH GOOGLE");
    // The first call belongs to the tap that the server refused; the second stays open when the
    // player turns to the guest's button.
    game.waitUntil([&] { return game.host.callsTo("login").size() == 2; });

    if (serverBack) game.restoreRoute("POST /login");
    // Cleared before the tap, so that the counts below hold the guest's sign-ins and none of
    // Google's.
    game.server.forgetRequests();
    game.host.clearCalls();
    game.tapText("PLAY AS GUEST");
    // The guest's own /login is refused here too. The chain must report that step and show the
    // failure, then try again as a guest once the route is back.
    if (!serverBack) {
        game.waitUntil([&] { return !game.host.contentsOf("loading_config_end").empty(); });
        game.advance(0.5f);
        EXPECT_TRUE(game.sees(kFailureText) && game.seesPicture("net_error.png"));
        EXPECT_THAT(game.host.contentsOf("loading_config_end"), ElementsAre("login"));
        game.restoreRoute("POST /login");
    }
    // Four seconds leave room for the pause before the chain's next run.
    game.waitForText("Level 1", 4);
    EXPECT_THAT(game.host.callsTo("login"), IsEmpty());
    // No body may carry a provider's token. Each would also pass on an empty list; the size below
    // rules that out.
    EXPECT_THAT(loginBodies(game), Each(AllOf(HasSubstr("\"loginType\":0"), Not(HasSubstr("accesstoken")))));
    // One sign-in if the server was back in time, otherwise two: the refused one and its repeat.
    EXPECT_THAT(loginBodies(game), SizeIs(serverBack ? 1 : 2));
    expectTheGuestStored();
}

// The player taps PLAY AS GUEST, the chain's configuration is slow or fails, and the player visits the challenge.
enum class ChainAfterTheGuest { EndsOnTheLaterScreen, FailsOnTheLaterScreen, FailedBeforeThePlayerLeft };

struct GuestChoiceRow {
    const char* name;
    // Decides whether /config is held or fails at first, and on which screen the failure is seen.
    ChainAfterTheGuest chain;
    /// Each shows the alert and is reported before the chain that succeeds.
    int failures;
};

// GoogleTest finds this through the argument's type and prints the row's name in its messages
// instead of the raw bytes.
void PrintTo(const GuestChoiceRow& row, std::ostream* out) {
    *out << row.name;
}

using GuestChoice = TestWithParam<GuestChoiceRow>;
INSTANTIATE_TEST_SUITE_P(Chain, GuestChoice,
                         Values(GuestChoiceRow{"EndsOnTheLaterScreen", ChainAfterTheGuest::EndsOnTheLaterScreen, 0},
                                GuestChoiceRow{"FailsOnTheLaterScreen", ChainAfterTheGuest::FailsOnTheLaterScreen, 1},
                                // Once on the first screen, and once on the later one before the route is back.
                                GuestChoiceRow{"FailedBeforeThePlayerLeft",
                                               ChainAfterTheGuest::FailedBeforeThePlayerLeft, 2}),
                         [](const auto& row) { return std::string(row.param.name); });

// The choice of the guest must outlive the screen on which it was made: the later home screen
// shows no sign-in buttons, and the chain still ends as a guest's.
TEST_P(GuestChoice, HoldsOnALaterHomeScreen) {
    const ChainAfterTheGuest chain = GetParam().chain;
    Driver game;
    launchAgain(game, User::LoginFrom::None);
    watchIntro(game);
    if (chain == ChainAfterTheGuest::FailedBeforeThePlayerLeft) {
        game.server.reply("GET /config", "{}", 500);
    } else {
        // Keeps the chain waiting at its configuration while the player is away.
        game.server.hold("GET /config");
    }
    game.tapText("PLAY AS GUEST");
    // The player may leave only once the chain has got as far as /config, or the row would test
    // another moment.
    game.waitUntil([&] { return !game.server.requests("GET /config").empty(); });
    // In this row the first failure has to be seen on the first screen, before the visit begins.
    if (chain == ChainAfterTheGuest::FailedBeforeThePlayerLeft) game.waitForText(kFailureText, 0.5f);

    visitTheChallenge(game);
    game.picture("home-after-the-guest");
    EXPECT_FALSE(game.sees("PLAY AS GUEST"));
    EXPECT_TRUE(game.seesPicture("icon_challenge.png") && game.seesPicture("icon_setting.png"));
    if (chain == ChainAfterTheGuest::FailsOnTheLaterScreen) {
        // The failing reply is put in place before the held request is let go, so that the request
        // meets it.
        game.server.reply("GET /config", "{}", 500);
        game.server.release("GET /config");
    }
    if (chain != ChainAfterTheGuest::EndsOnTheLaterScreen) {
        // For FailedBeforeThePlayerLeft this is the second failure, from the chain's next run. The
        // route comes back only after it, which makes the row's count of 2.
        game.waitUntil([&] { return game.sees(kFailureText) && game.seesPicture("net_error.png"); }, 3.5f);
        game.restoreRoute("GET /config");
    }
    // In EndsOnTheLaterScreen the chain's first request is still held, and this lets it go on.
    game.server.release("GET /config");
    game.waitFor<DailyRewardWindow>(4);
    game.advance(1);
    EXPECT_TRUE(game.seesPicture("icon_start.png"));
    EXPECT_FALSE(game.sees("PLAY AS GUEST"));
    // Each run reports its end once: the failures of the row and the run that succeeds, so 1, 2
    // and 3 for the three rows.
    EXPECT_THAT(game.host.contentsOf("loading_config_end"), SizeIs(GetParam().failures + 1));
    expectTheGuestStored();
}

// The stored Google token is refused, so the chain asks a host that never answers, and the player visits the challenge
// meanwhile: the home screen that comes back is the one that shows the failure.
TEST(LoadingScene, TheChainGivesUpASignInThatNeverAnswersAndAsksAgain) {
    // After this long without an answer from the host the chain ends its sign-in as failed.
    constexpr float kSignInSeconds = 60;
    // The visit begins 55 seconds into the wait and must be over within these 5, or the failure
    // would come before the home screen is back.
    constexpr float kTimeForTheVisit = 5;
    Driver game;
    game.server.reply("POST /login", "{}", 401);
    game.host.setLoginAnswer(Answer::Later);
    launchAgain(game, User::LoginFrom::Google);
    // The chain runs during the intro, and asks the host within a few frames of its sign-in's start.
    game.waitUntil([&] { return game.host.callsTo("login").size() == 1; });
    game.advance(kSignInSeconds - kTimeForTheVisit);
    visitTheChallenge(game);
    EXPECT_FALSE(game.sees(kFailureText));
    EXPECT_THAT(game.host.contentsOf("loading_config_end"), IsEmpty());

    // The visit has used up part of the 5 seconds, so the same length is enough for the rest of
    // the wait.
    game.waitUntil([&] { return !game.host.contentsOf("loading_config_end").empty(); }, kTimeForTheVisit);
    EXPECT_THAT(game.host.contentsOf("loading_config_end"), ElementsAre("login"));
    game.advance(0.5f);
    game.picture("home-sign-in-given-up");
    EXPECT_FALSE(game.find<engine::VideoPlayer>());
    EXPECT_TRUE(game.sees(kFailureText) && game.seesPicture("net_error.png"));
    game.restoreRoute("POST /login");
    // This answers the call that has been given up. Its token must not reach the server, nor its
    // name the user, although /login works again.
    game.host.answerLogin(zr::Bridge::LoginWith::Google, true);
    game.advance(0.5f);
    EXPECT_THAT(loginBodies(game), Each(Not(HasSubstr("provider-token"))));
    EXPECT_EQ(User::getUser()->name, "");

    // The chain's next run makes a call of its own, and the answer to that one counts. One second
    // of the pause has already passed, so 3 are enough.
    game.waitUntil([&] { return game.host.callsTo("login").size() == 2; }, 3);
    game.host.answerLogin(zr::Bridge::LoginWith::Google, true);
    game.waitForText("Level 1");
    EXPECT_EQ(User::getUser()->from, User::LoginFrom::Google);
    EXPECT_EQ(User::getUser()->name, "Ada");
}

// All six routes fail from the start, and each round repairs one, so the next run gets one step
// further. Once GET /app works, for example, the run ends at "config".
TEST(LoadingScene, RetriesAfterEachFailedStepAndRecovers) {
    // Pairs each route with the name that the chain reports when that step fails. The order is the
    // chain's own, and the loop below depends on it.
    const std::vector<std::pair<std::string, std::string>> steps{
        {"GET /app", "force_update"},       {"GET /config", "config"}, {"GET /prop", "prop_config"},
        {"GET /words", "fetch_trim_words"}, {"POST /login", "login"},  {"GET /gameLevel/config", "mission_config"}};
    Driver game;
    for (const auto& [route, name] : steps) game.server.reply(route, "{}", 500);
    launchAgain(game);

    for (const auto& [route, name] : steps) {
        game.waitUntil([&] { return !game.host.contentsOf("loading_config_end").empty(); }, 0.5f);
        EXPECT_THAT(game.host.contentsOf("loading_config_end"), ElementsAre(name));
        // Cleared right after the failure, so that the empty list at the end of the round proves
        // that no new run has begun.
        game.host.clearCalls();
        game.restoreRoute(route);
        game.advance(0.5f);
        EXPECT_TRUE(game.sees(kFailureText) && game.seesPicture("net_error.png") &&
                    !game.seesPicture("icon_start.png"));
        if (name == "login") game.picture("home-offline");
        // With the half second above, 2.9 seconds pass without a new run. The next round then
        // allows 0.5 for its failure, which pins the pause at about 3 seconds.
        game.advance(2.4f);
        EXPECT_THAT(game.host.events(), IsEmpty());
    }
    game.waitForText("Level 1", 1);
    EXPECT_FALSE(game.seesPicture("net_error.png"));
}

// Level 101 lies on page 2 of the level configuration. The failing /open shows that this request,
// unlike the six steps of the test above, does not hold the start back.
TEST(LoadingScene, AsksForThePageOfThePlayersLevelAndStartsWithoutTheChallenge) {
    Driver game;
    game.signIn(101);
    game.server.reply("POST /open", "{}", 500);
    launchAgain(game);
    game.waitForText("Level 101");
    EXPECT_THAT(game.server.lastRequest("GET /gameLevel/config").query, Contains(Pair("pageNum", "2")));
}

TEST(LoadingScene, IsHeldByAForcedUpdate) {
    Driver game;
    game.server.reply("GET /app", "1");
    launchAgain(game);
    watchIntro(game);
    game.picture("force-update");
    EXPECT_FALSE(game.seesPicture("window_close.png"));
    // The alert keeps the taps from the screen below it; had the challenge opened, the alert's
    // text would no longer be found.
    game.tapPicture("icon_challenge.png");
    // The alert stays after YES, so the second tap opens the store page again.
    for (int i = 0; i < 2; ++i) game.tapText("YES");
    game.advance(4);

    EXPECT_TRUE(game.sees("Please update to new version"));
    EXPECT_THAT(game.host.callsTo("goApplicationMarket"),
                AllOf(SizeIs(2), Each(ElementsAre(BuildSettings::get().storeListingId))));
    // One request in all: the chain neither goes past the version check nor runs again, even after
    // 4 seconds.
    EXPECT_THAT(pathsAskedFor(game), ElementsAre("/app"));
}

// The chain does not belong to the screen that started it: it fills the configuration after the
// player has left, but opens no reward window over the other scene.
TEST(LoadingScene, FinishesLoadingUnseenOnceLeftAndIsReadyAtOnceOnReturn) {
    Driver game;
    game.server.hold("GET /prop");
    launchAgain(game);
    watchIntro(game);
    game.tapPicture("icon_challenge.png");
    game.waitFor<DailyScene>();
    game.server.release("GET /prop");
    game.advance(1);
    EXPECT_FALSE(Config::getConfig()->missions.empty());
    EXPECT_FALSE(game.find<DailyRewardWindow>());

    game.server.forgetRequests();
    // Puts a new home screen on stage directly, with no visit to the challenge's back button, so
    // no other request can get into the empty list below.
    game.run(LoadingScene::create());
    game.advance(kEntranceSeconds);
    EXPECT_TRUE(game.sees("Level 1"));
    EXPECT_FALSE(game.find<engine::VideoPlayer>());
    EXPECT_THAT(game.server.requests(), IsEmpty());
}

TEST(LoadingScene, ALaterHomeScreenLoadsWhatTheFirstCouldNot) {
    Driver game;
    game.server.reply("GET /config", "{}", 500);
    launchAgain(game);
    watchIntro(game);
    visitTheChallenge(game);
    game.picture("home-offline-again");
    EXPECT_FALSE(game.find<engine::VideoPlayer>());
    EXPECT_TRUE(game.sees(kFailureText) && game.seesPicture("net_error.png") && !game.seesPicture("icon_start.png"));

    game.restoreRoute("GET /config");
    game.waitForText("Level 1", 4);
    EXPECT_FALSE(game.seesPicture("net_error.png"));
}

/// Each request of the start-up chain but the end's /open, which the challenge makes too, was made this many times.
void expectStartupRequests(const Driver& game, long times) {
    const std::vector<std::string> paths = pathsAskedFor(game);
    for (const char* path : {"/app", "/config", "/prop", "/login", "/gameLevel/config", "/checkIn/status"}) {
        EXPECT_EQ(std::count(paths.begin(), paths.end(), path), times) << path;
    }
    // A run asks for /words twice, once before the sign-in and once after it, so two runs would
    // make four.
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/words"), 2 * times);
}

TEST(LoadingScene, AHomeScreenThatComesBackWhileTheChainRunsWaitsForItsEnd) {
    Driver game;
    game.server.hold("GET /gameLevel/config");
    launchAgain(game);
    watchIntro(game);
    // Makes sure that the chain is in the middle of its work, with the sign-in behind it, when the
    // player leaves.
    game.waitUntil([&] { return !game.server.requests("GET /gameLevel/config").empty(); });
    visitTheChallenge(game);
    EXPECT_FALSE(game.seesPicture("icon_start.png"));

    game.server.release("GET /gameLevel/config");
    game.waitFor<DailyRewardWindow>();
    game.advance(1);
    EXPECT_TRUE(game.seesPicture("icon_start.png"));
    // The screen that came back joined the running chain; a chain of its own would have doubled
    // these counts.
    expectStartupRequests(game, 1);
    EXPECT_THAT(game.host.contentsOf("loading_config_end"), ElementsAre(""));
}

// The mission page never comes, so the home screen that came back waits on a chain that only the time-out ends.
// The time-out leaves the trip to the challenge and back seconds to spare, even on a busy machine.
TEST(LoadingScene, TheChainsFailureReachesTheHomeScreenOnStageThen) {
    Driver game;
    // Set before the launch, so that the chain's requests are made under this limit.
    setReadTimeout(std::chrono::seconds(5));
    game.server.hold("GET /gameLevel/config");
    launchAgain(game);
    watchIntro(game);
    game.waitUntil([&] { return !game.server.requests("GET /gameLevel/config").empty(); });
    visitTheChallenge(game);
    // The read time-out runs in real time, so the loop steps the game and sleeps between the
    // steps. The limit of 30 seconds is far above the 5 of the time-out and ends the loop if the
    // failure never shows.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!game.sees(kFailureText) && std::chrono::steady_clock::now() < giveUp) {
        game.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(game.sees(kFailureText) && game.seesPicture("net_error.png"));
    // Still the first run: its failure was shown on the screen that came back, before a new run
    // began.
    EXPECT_EQ(game.server.requests("GET /app").size(), 1u);

    game.server.release("GET /gameLevel/config");
    game.waitForText("Level 1", 4);
    // The repeat starts again from the version check, not from the step that failed.
    EXPECT_EQ(game.server.requests("GET /app").size(), 2u);
    EXPECT_THAT(game.host.contentsOf("loading_config_end"), ElementsAre("mission_config", ""));
}

TEST(LoadingScene, GoesOnWhenTheIntroCannotBePlayed) {
    Driver game;
    launchAgain(game);
    auto* video = game.find<engine::VideoPlayer>();
    // Gives the intro's own player a file that does not exist, so its playback fails instead of
    // reaching an end.
    video->setFileName("missing.mp4");
    video->play();
    game.advance(kEntranceSeconds);
    EXPECT_TRUE(game.seesPicture("icon_setting.png"));
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("missing.mp4")));
}

struct HomeScreen : Test {
    HomeScreen() {
        game.launch();
        game.reachHome();
    }

    // Valid only while the home screen is the running scene; fetch it anew after a change of scene
    // instead of keeping the reference.
    static LoadingScene& home() { return *runningSceneAs<LoadingScene>(); }

    Driver game;
};

// Without prizes the button opens nothing. Two taps during one slow request must lead to a single
// request, and once the prizes are there the wheel opens without asking.
TEST_F(HomeScreen, OpensTheWheelOnceItsPrizesHaveCome) {
    game.server.reply("GET /luckyWheel/config", "{}", 500);
    game.tapPicture("icon_wheel.png");
    game.advance(1);
    EXPECT_FALSE(game.find<kv::Mask>());

    game.restoreRoute("GET /luckyWheel/config");
    game.server.hold("GET /luckyWheel/config");
    for (int i = 0; i < 2; ++i) game.tapPicture("icon_wheel.png");
    game.server.release("GET /luckyWheel/config");
    ContainerScene::dismiss(game.waitFor<LuckyWheelWindow>());
    EXPECT_THAT(Config::getConfig()->wheelPrizes, SizeIs(6));

    game.tapPicture("icon_wheel.png");
    EXPECT_TRUE(game.find<LuckyWheelWindow>());
    // The failed request and the one shared by the two taps; the last opening adds none.
    EXPECT_THAT(game.server.requests("GET /luckyWheel/config"), SizeIs(2));
}

// With a cap of 2, the refused advertisement does not count, the next two are shown, and the
// fourth tap asks for none: 3 requests from 4 taps. The cash window opens each time.
TEST_F(HomeScreen, CapsTheCashButtonsAdvertisementsByThoseShown) {
    Config::getConfig()->adShowTimes = 2;
    game.host.clearCalls();
    for (const Answer answer : {Answer::No, Answer::Yes, Answer::Yes, Answer::Yes}) {
        game.host.setAdAnswer(answer);
        game.tapPicture("home_button_bg.png");
        ContainerScene::dismiss(game.waitFor<CashBalanceNode>());
    }
    EXPECT_THAT(game.host.ads(), AllOf(SizeIs(3), Each(zr::Bridge::AdMode::Interstitial)));
}

TEST_F(HomeScreen, OffersToResumeASavedSurvivalGame) {
    Player::getPlayer()->level = 2;
    Store::getStore()->hasGameState = true;
    home().survivalButtonDidTap();
    game.waitFor<ResumeWindow>();
    // Closing the offer does not lead back to the home screen but on into a survival game.
    game.tapPicture("window_close.png");
    EXPECT_FALSE(game.waitFor<GameScene>()->isMissionMode());
}

// The handlers are called directly, as no button on the screen leads to them.
TEST_F(HomeScreen, TheUnwiredSoundAndRateHandlersWorkWithoutTheirButtons) {
    home().soundButtonDidTap();
    home().attitudeButtonDidTap();
    EXPECT_TRUE(Store::getStore()->getMute());
    // Other events may stand in the record, such as those of the launch, so the two are looked for
    // among them.
    EXPECT_THAT(game.host.events(), IsSupersetOf({"home_settings_sound_on", "home_settings_rate"}));
    EXPECT_THAT(game.host.callsTo("goRate"), SizeIs(1));
}

TEST_F(HomeScreen, OpensTheCheckInOnlyWithItsTable) {
    // Takes the table out and leaves an empty one, as if it had not been loaded; the copy goes
    // back for the second half.
    const auto table = std::exchange(Config::getConfig()->checkins, {});
    home().checkinButtonDidTap();
    game.waitForText("Ooooooops");
    EXPECT_FALSE(game.find<CheckinWindow>());

    Config::getConfig()->checkins = table;
    home().checkinButtonDidTap();
    EXPECT_TRUE(game.find<CheckinWindow>());
}

}  // namespace
