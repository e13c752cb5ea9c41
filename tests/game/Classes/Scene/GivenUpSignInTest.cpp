// A sign-in that the player gives up may already be at the server. Whichever order the server handles it and the
// player's next choice in, the account of that choice holds the progress, in this launch and the next, and the race
// leaves one account: the device's sign-ins join it.

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <chrono>

#include "Classes/Node/Challenge/ChallengeLoginNode.h"
#include "Classes/Node/Home/ProfileWindow.h"
#include "Scene/HomeScreenSteps.h"
#include "data/Player.h"
#include "seeds/Seeds.h"
#include "services/ServicesProcess.h"

using namespace testing;
using namespace home_steps;
using support::Driver, support::passesInAProcessOfItsOwn;
using From = User::LoginFrom;

namespace {

/// The order in which the server handles the given-up /login and the next one, were both on the wire.
enum class Order {
    /// It handles the given-up one at once, and its reply is slow.
    GivenUpFirst,
    /// It holds the given-up one unhandled, so that one sent beside it would be handled first.
    NextFirst,
};

/// Where the player gives up one sign-in for another.
struct Place {
    const char* name;
    /// The guest's level on the server at launch, or 0 on a device that has never signed in.
    int guestLevel;
    /// The given-up sign-in's loginType.
    From givenUp;
    void (*startGivenUp)(Driver&);
    void (*chooseNext)(Driver&);
    void (*goHome)(Driver&);
    From chosen;
};

const Place kPlaces[] = {
    {.name = "TheGuestButton",
     .guestLevel = 0,
     .givenUp = From::Google,
     .startGivenUp = [](Driver& game) { game.tapPicture("google_login.png"); },
     .chooseNext = [](Driver& game) { game.tapText("PLAY AS GUEST"); },
     .goHome = [](Driver&) {},
     .chosen = From::Guest},
    {.name = "TheSettings",
     .guestLevel = 2,
     .givenUp = From::Guest,
     .startGivenUp = [](Driver&) {},  // The start-up chain signs in as the guest.
     .chooseNext =
         [](Driver& game) {
             openTheAccountButton(game);
             game.tapText("LOGIN WITH GOOGLE");
         },
     .goHome = [](Driver&) {},
     .chosen = From::Google},
    {.name = "TheChallenge",
     .guestLevel = 2,
     .givenUp = From::Guest,
     .startGivenUp = [](Driver&) {},
     .chooseNext =
         [](Driver& game) {
             game.tapPicture("icon_challenge.png");
             game.waitFor<DailyScene>();
             game.tapText("GET LUCKY MONEY");
             game.tapText("LOGIN WITH GOOGLE");
         },
     .goHome = [](Driver& game) { game.run(LoadingScene::create()); },
     .chosen = From::Google},
};

void PrintTo(const Place& place, std::ostream* out) {
    *out << place.name;
}

void PrintTo(Order order, std::ostream* out) {
    *out << (order == Order::GivenUpFirst ? "GivenUpFirst" : "NextFirst");
}

void holdAtTheServer(Driver& game, Order order, From loginType) {
    if (order == Order::GivenUpFirst) return game.server.holdReplies("POST /login", withLoginType(loginType));
    game.server.hold("POST /login", withLoginType(loginType));
}

using Race = std::tuple<Place, Order>;

class GivenUpSignIn : public TestWithParam<Race> {
protected:
    const Place& place() const { return std::get<0>(GetParam()); }
    Order order() const { return std::get<1>(GetParam()); }
    int levelWon() const { return std::max(place().guestLevel, 1) + 1; }

    void playTheRace() const {
        Driver game(phone);
        holdAtTheServer(game, order(), place().givenUp);
        launchAgain(game, place().guestLevel ? From::Guest : From::None);
        watchIntro(game);
        place().startGivenUp(game);
        game.waitUntil([&] { return !game.server.requests("POST /login").empty(); });
        game.server.awaitReplies();
        place().chooseNext(game);
        // Long enough for a /login sent beside the given-up one to be handled.
        game.advance(2);
        game.server.release("POST /login");
        game.waitUntil([&] { return !game.find<ChallengeLoginNode>(); });
        place().goHome(game);
        waitForTheStartButton(game);
        EXPECT_THAT(game.host.contentsOf("loading_config_end"), ElementsAre(""));
        // The given-up sign-in and the chosen one: the chain sends none of its own after the player's.
        EXPECT_THAT(loginBodies(game), SizeIs(2));
        const User stored;
        EXPECT_EQ(std::tie(stored.from, stored.uid), std::tie(User::getUser()->from, User::getUser()->uid));
        EXPECT_EQ(stored.from, place().chosen);

        winALevel(game);
        EXPECT_EQ(Player::getPlayer()->level, levelWon());
    }

    void launchOnceMore() const {
        Driver game(phone);
        game.launch();
        watchIntro(game);
        waitForTheStartButton(game);
        EXPECT_EQ(Player::getPlayer()->level, levelWon());
        EXPECT_TRUE(game.sees("Level " + std::to_string(levelWon())));
        EXPECT_EQ(User().from, place().chosen);
    }

    const support::ScratchFolder data;
    const support::ScratchFolder accounts;
    const Driver::Options phone{.dataDirectory = data.path(), .servicesDirectory = accounts.path()};
};

std::string raceName(const TestParamInfo<Race>& row) {
    const auto& [place, order] = row.param;
    return std::string(place.name) + "_" + PrintToString(order);
}

INSTANTIATE_TEST_SUITE_P(At, GivenUpSignIn, Combine(ValuesIn(kPlaces), Values(Order::GivenUpFirst, Order::NextFirst)),
                         raceName);

TEST_P(GivenUpSignIn, LeavesTheProgressWithTheAccountChosenNext) {
    if (place().guestLevel) {
        ASSERT_TRUE(passesInAProcessOfItsOwn([&] { Driver(phone).signIn(place().guestLevel); }));
    }
    ASSERT_TRUE(passesInAProcessOfItsOwn([&] { playTheRace(); }));
    ASSERT_TRUE(passesInAProcessOfItsOwn([&] { launchOnceMore(); }));
    EXPECT_EQ(support::accountsIn(accounts.path()), 1);
}

/// A device that has never signed in taps LOGIN WITH GOOGLE, and the server holds that /login unhandled; then the
/// player taps PLAY AS GUEST.
void giveUpAGoogleSignInThatTheServerHolds(Driver& game) {
    holdAtTheServer(game, Order::NextFirst, From::Google);
    launchAgain(game, From::None);
    watchIntro(game);
    game.tapPicture("google_login.png");
    game.waitUntil([&] { return !game.server.requests("POST /login").empty(); });
    game.tapText("PLAY AS GUEST");
    game.advance(2);
}

// The given-up /login waits for as long as a request may wait for its reply, and then fails.
TEST(WaitingSignIn, GoesOutOnceTheGivenUpOneHasTimedOut) {
    constexpr auto kReadTimeout = std::chrono::seconds(2);
    Driver game;
    setReadTimeout(kReadTimeout);
    giveUpAGoogleSignInThatTheServerHolds(game);
    EXPECT_THAT(loginBodies(game), ElementsAre(HasSubstr("\"loginType\":1")));
    EXPECT_FALSE(game.seesPicture("icon_start.png"));
    game.picture("home-guest-waits-for-a-given-up-sign-in");

    // The held /login is the only request in flight.
    ASSERT_TRUE(engine::HttpClient::getInstance()->waitForReplies(0, std::chrono::minutes(1)));
    waitForTheStartButton(game);
    EXPECT_THAT(loginBodies(game), ElementsAre(HasSubstr("\"loginType\":1"), HasSubstr("\"loginType\":0")));
    EXPECT_THAT(game.host.contentsOf("loading_config_end"), ElementsAre(""));
    EXPECT_EQ(User().from, From::Guest);
    EXPECT_EQ(support::accountsIn(game.services.dataDirectory()), 1);
}

// While the guest's sign-in waits for the given-up one, the player signs in with Facebook from the settings: the
// guest's is given up in its turn, and never sent.
TEST(WaitingSignIn, IsNeverSentOnceAnotherChoiceGivesItUp) {
    Driver game;
    giveUpAGoogleSignInThatTheServerHolds(game);
    openTheAccountButton(game);
    game.tapText("    LOGIN WITH FACEBOOK");
    game.advance(1);
    EXPECT_THAT(loginBodies(game), SizeIs(1));

    game.server.release("POST /login");
    game.waitFor<ProfileWindow>();
    waitForTheStartButton(game);
    EXPECT_THAT(loginBodies(game), ElementsAre(HasSubstr("\"loginType\":1"), HasSubstr("\"loginType\":2")));
    EXPECT_THAT(game.host.contentsOf("loading_config_end"), ElementsAre(""));
    EXPECT_EQ(User().from, From::Facebook);
}

// The reply of a given-up /login comes one byte every half second, for longer than the test runs.
TEST(TricklingSignIn, HoldsTheNextNoLongerThanItsOwnTimeOuts) {
    Driver game;
    setReadTimeout(std::chrono::seconds(2));
    const auto timeOuts = engine::HttpClient::getInstance()->getOptions();
    const float bound = std::chrono::duration<float>(timeOuts.connectTimeout + timeOuts.readTimeout).count();
    game.server.trickle("POST /login", std::chrono::milliseconds(500), withLoginType(From::Google));
    launchAgain(game, From::None);
    watchIntro(game);
    game.tapPicture("google_login.png");
    game.waitUntil([&] { return !game.server.requests("POST /login").empty(); });
    game.tapText("PLAY AS GUEST");

    game.advance(bound - 1);
    EXPECT_THAT(loginBodies(game), SizeIs(1));
    game.advance(1.5f);
    EXPECT_THAT(loginBodies(game), ElementsAre(HasSubstr("\"loginType\":1"), HasSubstr("\"loginType\":0")));
    waitForTheStartButton(game);
    EXPECT_EQ(User().from, From::Guest);
    EXPECT_THAT(game.host.contentsOf("loading_config_end"), ElementsAre(""));
}

}  // namespace
