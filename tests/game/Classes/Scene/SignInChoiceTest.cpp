// Whichever sign-ins are under way, and however late their replies come, the account is the one that the player chose
// last, and the start-up chain ends signed in with it.

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <chrono>

#include "Classes/Node/Challenge/ChallengeLoginNode.h"
#include "Scene/HomeScreenSteps.h"
#include "data/Player.h"
#include "seeds/Seeds.h"
#include "uikit/Alert.h"

using namespace testing;
using namespace home_steps;
using support::Answer, support::Driver, support::passesInAProcessOfItsOwn;
using From = User::LoginFrom;

namespace {

// One sign-in as both sides see it: the button that the player taps, the host's answer, and the
// type and token that the /login body must carry.
struct Provider {
    From from;
    const char* button;
    const char* token;
    const char* name;

    // The JSON is joined by hand without escaping, so token and name must hold no quotes or
    // backslashes.
    std::string answer() const {
        return std::string(R"({"accessToken":")") + token + R"(","name":")" + name + R"(","avatar":""})";
    }
    std::string loginType() const { return "\"loginType\":" + std::to_string(static_cast<int>(from)); }
};

constexpr Provider kGoogle{From::Google, "google_login.png", "google-token", "Grace"};
constexpr Provider kFacebook{From::Facebook, "facebook_login.png", "facebook-token", "Ada"};

void expectTheAccountStored(const Provider& provider) {
    // Compares the account in memory and a newly built User, which reads what was stored; a
    // sign-in that updated only one of them fails here.
    for (const User& user : {*User::getUser(), User()}) {
        EXPECT_EQ(user.from, provider.from);
        EXPECT_EQ(user.idToken, provider.token);
        EXPECT_EQ(user.name, provider.name);
    }
}

// The server refuses the first provider's token, and is back when the player taps the other provider.
struct ProviderAfterARefusal {
    const char* name;
    Provider refused;
    Provider chosen;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its
// bytes, so it has to stay in the namespace of the type.
void PrintTo(const ProviderAfterARefusal& row, std::ostream* out) {
    *out << row.name;
}

using AnotherProvider = TestWithParam<ProviderAfterARefusal>;
INSTANTIATE_TEST_SUITE_P(After, AnotherProvider,
                         Values(ProviderAfterARefusal{"GoogleFacebook", kGoogle, kFacebook},
                                ProviderAfterARefusal{"FacebookGoogle", kFacebook, kGoogle}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_P(AnotherProvider, SignsInWithItsOwnTokenAndKeepsIt) {
    const auto& [name, refused, chosen] = GetParam();
    Driver game;
    launchAgain(game, From::None);
    watchIntro(game);
    game.server.reply("POST /login", "{}", 401);
    game.host.setLoginAnswer(Answer::Yes, refused.answer());
    game.tapPicture(refused.button);
    game.waitForText(kFailureText);
    // The refused token is stored all the same, so the second sign-in starts with a stale token
    // that it has to replace.
    ASSERT_EQ(User().idToken, refused.token);

    game.restoreRoute("POST /login");
    // Both logs are emptied here, so the counts below cover the second sign-in alone.
    game.server.forgetRequests();
    game.host.clearCalls();
    game.host.setLoginAnswer(Answer::Yes, chosen.answer());
    game.tapPicture(chosen.button);
    game.waitForText("Level 1");
    EXPECT_THAT(game.host.callsTo("login"), ElementsAre(ElementsAre(std::to_string(static_cast<int>(chosen.from)))));
    // The player's own, and the chain's.
    EXPECT_THAT(loginBodies(game),
                AllOf(SizeIs(2), Each(AllOf(HasSubstr(chosen.loginType()), HasSubstr(chosen.token)))));
    expectTheAccountStored(chosen);
}

// The guest's sign-in outlasts the chain's minute, and its reply comes once the step has failed.
TEST(SignInChoice, AGuestSignInGivenUpWithItsStepWritesNothing) {
    Driver game;
    // The read timeout must exceed the chain's minute; otherwise the request would fail by itself
    // and no late reply could arrive.
    setReadTimeout(std::chrono::minutes(10));
    game.server.hold("POST /login");
    launchAgain(game);
    game.waitUntil([&] { return !game.server.requests("POST /login").empty(); });
    game.waitUntil([&] { return !game.host.contentsOf("loading_config_end").empty(); }, 61);
    EXPECT_THAT(game.host.contentsOf("loading_config_end"), ElementsAre("login"));
    const std::string uid = User::getUser()->uid;
    const int level = Player::getPlayer()->level;

    // These values differ from the guest's, so anything that the late reply wrote would show in
    // the comparisons below.
    game.server.reply("POST /login", R"({"uid":999,"gameLevel":42})");
    game.server.release("POST /login");
    game.advance(1);
    // A single request so far means that the retry has not started, so the account compared below
    // cannot have been touched by a second reply.
    EXPECT_THAT(game.server.requests("POST /login"), SizeIs(1)) << "the retry has begun";
    EXPECT_EQ(User::getUser()->uid, uid);
    EXPECT_EQ(User().uid, uid);
    EXPECT_EQ(Player::getPlayer()->level, level);

    game.restoreRoute("POST /login");
    game.waitForText("Level 1", 4);
    EXPECT_NE(User::getUser()->uid, "999");
}

// The host keeps the player's sign-in waiting past the chain's minute: the chain fails and retries meanwhile, and its
// retry ends with the player's sign-in.
TEST(SignInChoice, TheChainWaitsForThePlayersSignInThroughItsRetries) {
    constexpr float kSignInSeconds = 60;
    Driver game;
    // Only a /login of type 0, the guest's, is held; Google's has type 1 and passes.
    game.server.hold("POST /login", [](const support::Request& request) { return request.json()["loginType"] == 0; });
    launchAgain(game);
    watchIntro(game);
    game.waitUntil([&] { return !game.server.requests("POST /login").empty(); });
    game.host.setLoginAnswer(Answer::Later);
    game.tapPicture("icon_setting.png");
    game.tapPicture("icon_profile.png");
    game.tapText("LOGIN WITH GOOGLE");
    game.waitUntil([&] { return game.host.callsTo("login").size() == 1; });
    game.server.release("POST /login");

    // The chain started before the player's sign-in, so its minute runs out within 60 seconds from
    // here.
    game.waitUntil([&] { return !game.host.contentsOf("loading_config_end").empty(); }, kSignInSeconds);
    EXPECT_THAT(game.host.contentsOf("loading_config_end"), ElementsAre("login"));
    game.advance(0.5f);
    game.picture("home-sign-in-outlasts-the-chain");
    // Four seconds after the failure the retry has begun: two starts are logged, yet the popup is
    // still up and the host has been asked to sign in only once.
    game.advance(3.5f);
    EXPECT_TRUE(game.find<ChallengeLoginNode>());
    EXPECT_THAT(game.host.callsTo("login"), SizeIs(1));
    EXPECT_THAT(game.host.events(), Contains("loading_config_start").Times(2));

    game.host.answerLogin(zr::Bridge::LoginWith::Google, true);
    game.waitUntil([&] { return game.host.contentsOf("loading_config_end").size() == 2; });
    EXPECT_THAT(game.host.contentsOf("loading_config_end"), ElementsAre("login", ""));
    EXPECT_FALSE(game.find<ChallengeLoginNode>());
    // Two requests in all, the guest's and then Google's: the retry sends no guest /login of its
    // own while the player's sign-in is pending.
    EXPECT_THAT(loginBodies(game), ElementsAre(HasSubstr("\"loginType\":0"), HasSubstr("\"loginType\":1")));
    const User stored;
    EXPECT_EQ(std::tie(stored.from, stored.name), std::tuple(From::Google, "Ada"));
}

// A guest's start-up /login waits at the server; the player signs in with Google from the settings, and the game ends
// before Google's /login has gone out.
TEST(SignInChoice, IsKeptOnceTheHostHasAnswered) {
    // The folder outlives both processes and is what they share, so the second can know of the
    // Google account only from what the first left on disk.
    const support::ScratchFolder data;
    const Driver::Options phone{.dataDirectory = data.path()};
    ASSERT_TRUE(passesInAProcessOfItsOwn([&] {
        Driver game(phone);
        game.server.hold("POST /login");
        launchAgain(game, From::Guest);
        watchIntro(game);
        game.waitUntil([&] { return !game.server.requests("POST /login").empty(); });
        openTheAccountButton(game);
        game.tapText("LOGIN WITH GOOGLE");
        // Gives the host's answer time to arrive. The guest's held /login is still the only one
        // sent afterwards, so the first process ends with Google's unsent.
        game.advance(1);
        EXPECT_THAT(loginBodies(game), ElementsAre(HasSubstr("\"loginType\":0")));
    }));
    ASSERT_TRUE(passesInAProcessOfItsOwn([&] {
        Driver game(phone);
        // Unlike launchAgain above, this call names no account, so the Google type and token in
        // the body below come from the folder.
        game.launch();
        watchIntro(game);
        waitForTheStartButton(game);
        EXPECT_THAT(loginBodies(game), ElementsAre(AllOf(HasSubstr("\"loginType\":1"), HasSubstr("provider-token"))));
        EXPECT_EQ(User().from, From::Google);
        EXPECT_EQ(User().name, "Ada");
    }));
}

}  // namespace
