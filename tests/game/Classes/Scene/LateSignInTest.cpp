// The server may act on a sign-in that the game has given up long after the game stopped waiting for it, and in any
// order with the player's next. The progress stays with the account that the player ends on, in this launch and the
// next, and the device keeps one account.

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <chrono>

#include "Classes/Node/Challenge/ChallengeLoginNode.h"
#include "Classes/Node/Home/ProfileWindow.h"
#include "Classes/Node/Reward/DailyRewardWindow.h"
#include "Scene/HomeScreenSteps.h"
#include "data/Player.h"
#include "seeds/Seeds.h"
#include "services/ServicesProcess.h"

using namespace testing;
using namespace home_steps;
using support::Driver, support::passesInAProcessOfItsOwn;
using From = User::LoginFrom;

namespace {

constexpr auto kReadTimeout = std::chrono::seconds(2);

/// Waits for the end of the start-up chain, and takes the daily reward if it is offered.
void waitForTheStartButtonAndTheReward(Driver& game) {
    waitForTheStartButton(game);
    game.advance(kEntranceSeconds);
    if (!game.find<DailyRewardWindow>()) return;
    game.tapPicture("daily_blue_box.png");
    game.waitForText("COLLECT");
    game.tapText("COLLECT");
    game.waitUntil([&] { return !game.find<DailyRewardWindow>(); });
}

/// Waits until the game has given up every /login that the server holds, by its read time-out.
void outwaitTheHeldSignIns() {
    ASSERT_TRUE(engine::HttpClient::getInstance()->waitForReplies(0, std::chrono::minutes(1)));
}

/// Lets the held /login requests go, and waits until the services have acted on them.
void handleLate(Driver& game) {
    game.server.release("POST /login");
    game.server.awaitHandling();
}

/// A row of the table: a player's sign-ins that the server handles late, or in another order than they were made.
struct Row {
    const char* name;
    /// The guest's level on the server at launch, or 0 on a device that has never signed in.
    int guestLevel;
    /// What the server holds from the launch on.
    void (*hold)(Driver&);
    void (*play)(Driver&);
    /// The account of the next launch, and its level.
    From endsOn;
    int level;
};

// The device has never signed in. The player taps Google and then the guest; the server handles the guest's /login,
// and Google's only once the game has given it up.
void holdGoogle(Driver& game) {
    game.server.hold("POST /login", withLoginType(From::Google));
}

void googleHandledAfterTheGuest(Driver& game) {
    game.tapPicture("google_login.png");
    waitForALogin(game, From::Google);
    game.tapText("PLAY AS GUEST");
    outwaitTheHeldSignIns();
    waitForALogin(game, From::Guest);
    game.server.awaitHandling();
    handleLate(game);
    waitForTheStartButton(game);
    winALevel(game);
}

// The device has never signed in. The server makes Google's account at once, but its reply comes after the game's
// time-out, so the guest's goes out next; later the player signs in with Google from the settings.
void holdGooglesReply(Driver& game) {
    game.server.holdReplies("POST /login", withLoginType(From::Google));
}

void googleHandledBeforeTheGuest(Driver& game) {
    game.tapPicture("google_login.png");
    waitForALogin(game, From::Google);
    game.tapText("PLAY AS GUEST");
    outwaitTheHeldSignIns();
    game.server.release("POST /login");
    waitForTheStartButtonAndTheReward(game);
    winALevel(game);
    openTheAccountButton(game);
    game.tapText("LOGIN WITH GOOGLE");
    game.waitFor<ProfileWindow>();
}

// A guest signs in with Google from the settings and closes the popup while its reply is late, although the server
// took it at once; then Facebook, while the account button still offers it. The player ends on either.
void facebookAfterALateGoogle(Driver& game) {
    waitForTheStartButtonAndTheReward(game);
    holdGooglesReply(game);
    openTheAccountButton(game);
    game.tapText("LOGIN WITH GOOGLE");
    waitForALogin(game, From::Google);
    game.tapPicture("challenge_close.png");
    game.tapPicture("icon_profile.png");
    // Once the host's answer is stored, the button shows Google's profile instead.
    if (game.find<ChallengeLoginNode>()) game.tapText("    LOGIN WITH FACEBOOK");
    game.advance(1);
    game.server.release("POST /login");
    game.waitUntil([&] { return !game.find<ChallengeLoginNode>(); });
    game.server.deliverReplies();
}

// A guest's start-up /login is slow: the server handles it only after Google's, which the player starts from the
// settings.
void holdTheGuest(Driver& game) {
    game.server.hold("POST /login", withLoginType(From::Guest));
}

void theGuestHandledAfterGoogle(Driver& game) {
    waitForALogin(game, From::Guest);
    openTheAccountButton(game);
    game.tapText("LOGIN WITH GOOGLE");
    outwaitTheHeldSignIns();
    waitForALogin(game, From::Google);
    game.server.awaitHandling();
    handleLate(game);
    game.waitFor<ProfileWindow>();
    waitForTheStartButton(game);
}

const Row kRows[] = {
    {"GoogleHandledAfterTheGuest", 0, holdGoogle, googleHandledAfterTheGuest, From::Guest, 2},
    {"GoogleHandledBeforeTheGuest", 0, holdGooglesReply, googleHandledBeforeTheGuest, From::Google, 2},
    {"FacebookAfterALateGoogle", 2, [](Driver&) {}, facebookAfterALateGoogle, From::None, 2},
    {"TheGuestHandledAfterGoogle", 2, holdTheGuest, theGuestHandledAfterGoogle, From::Google, 2},
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

class LateSignIn : public TestWithParam<Row> {
protected:
    void play() const {
        Driver game(phone);
        setReadTimeout(kReadTimeout);
        GetParam().hold(game);
        launchAgain(game, GetParam().guestLevel ? From::Guest : From::None);
        watchIntro(game);
        GetParam().play(game);
        game.picture(std::string("late-sign-in-") + GetParam().name);
    }

    void launchOnceMore() const {
        Driver game(phone);
        game.launch();
        watchIntro(game);
        waitForTheStartButton(game);
        EXPECT_TRUE(game.sees("Level " + std::to_string(GetParam().level)));
        if (GetParam().endsOn != From::None) {
            EXPECT_EQ(User().from, GetParam().endsOn);
        }
    }

    const support::ScratchFolder data;
    const support::ScratchFolder accounts;
    const Driver::Options phone{.dataDirectory = data.path(), .servicesDirectory = accounts.path()};
};

INSTANTIATE_TEST_SUITE_P(Of, LateSignIn, ValuesIn(kRows), [](const auto& row) { return std::string(row.param.name); });

TEST_P(LateSignIn, LeavesTheProgressWithTheAccountThatThePlayerEndsOn) {
    if (GetParam().guestLevel) {
        ASSERT_TRUE(passesInAProcessOfItsOwn([&] { Driver(phone).signIn(GetParam().guestLevel); }));
    }
    ASSERT_TRUE(passesInAProcessOfItsOwn([&] { play(); }));
    ASSERT_TRUE(passesInAProcessOfItsOwn([&] { launchOnceMore(); }));
    EXPECT_EQ(support::accountsIn(accounts.path()), 1);
}

}  // namespace
