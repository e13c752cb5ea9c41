// A guest signs in with Google from a place of the game: the home screen on stage then shows the level, coins and gems
// of the account that the sign-in loaded, whether its start button showed already or shows later.

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "Classes/Node/Home/ProfileWindow.h"
#include "Scene/HomeScreenSteps.h"
#include "data/Player.h"

using namespace testing;
using namespace home_steps;
using support::Answer, support::Driver;

namespace {

/// Google's account as the server describes it.
struct GoogleAccount {
    const char* name;
    /// The guest's level before the sign-in.
    int guestLevel;
    int level;
    int coins;
    int gems;
    bool isNew;

    std::string reply() const {
        return nlohmann::json{{"uid", 9000 + level}, {"userCode", "GOOGLE"}, {"gameLevel", level},
                              {"coin", coins},       {"gem", gems},          {"firstLogin", isNew}}
            .dump();
    }
};

void PrintTo(const GoogleAccount& row, std::ostream* out) {
    *out << row.name;
}

const GoogleAccount kNewAccount{.name = "New", .guestLevel = 3, .level = 1, .coins = 200, .gems = 30, .isNew = true};
const GoogleAccount kExistingAccount{
    .name = "Existing", .guestLevel = 1, .level = 3, .coins = 900, .gems = 77, .isNew = false};

void reachHomeAsAGuest(Driver& game, int level) {
    game.signIn(level);
    launchAgain(game);
    game.reachHome();
    ASSERT_TRUE(game.sees("Level " + std::to_string(level)));
}

void expectTheAccountShown(const Driver& game, const GoogleAccount& account) {
    EXPECT_TRUE(game.sees("Level " + std::to_string(account.level)));
    EXPECT_TRUE(game.sees(std::to_string(account.coins)));
    EXPECT_TRUE(game.sees(std::to_string(account.gems)));
}

using SignInFromTheSettings = TestWithParam<GoogleAccount>;
INSTANTIATE_TEST_SUITE_P(Of, SignInFromTheSettings, Values(kNewAccount, kExistingAccount),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_P(SignInFromTheSettings, ShowsItsAccountOnTheHomeScreen) {
    const GoogleAccount& account = GetParam();
    Driver game;
    reachHomeAsAGuest(game, account.guestLevel);
    game.server.reply("POST /login", account.reply());
    game.tapPicture("icon_setting.png");
    game.tapPicture("icon_profile.png");
    game.tapText("LOGIN WITH GOOGLE");
    game.waitFor<ProfileWindow>();
    expectTheAccountShown(game, account);
    for (int window = 0; window < 2; ++window) game.tapPicture("window_close.png");
    game.picture(account.isNew ? "home-signed-in-to-a-new-account" : "home-signed-in-to-an-existing-account");
}

// The player leaves the challenge's sign-in popup and the challenge while the host still signs in, and its answer comes
// once a new home screen shows the guest's account.
TEST(SignInFromTheChallenge, ShowsItsAccountOnTheHomeScreenThatItEndsOn) {
    Driver game;
    reachHomeAsAGuest(game, kExistingAccount.guestLevel);
    game.server.reply("POST /login", kExistingAccount.reply());
    game.host.setLoginAnswer(Answer::Later);
    game.tapPicture("icon_challenge.png");
    game.waitFor<DailyScene>();
    game.tapText("GET LUCKY MONEY");
    game.tapText("LOGIN WITH GOOGLE");
    game.waitUntil([&] { return game.host.callsTo("login").size() == 1; });
    game.tapPicture("challenge_close.png");
    game.tapPicture("challenge_nav_back.png");
    game.waitFor<LoadingScene>();
    game.waitForText("Level 1");

    game.host.answerLogin(zr::Bridge::LoginWith::Google, true);
    game.waitUntil([&] { return User::getUser()->from == User::LoginFrom::Google; });
    game.advance(kEntranceSeconds);
    expectTheAccountShown(game, kExistingAccount);
}

// A guest signs in with Google from the challenge's popup; the server takes it at once, but its reply is slow. The
// player leaves the popup and wins a level before the reply lands.
TEST(SignInFromTheChallenge, WhoseReplyIsLateRollsNoProgressBack) {
    Driver game;
    reachHomeAsAGuest(game, 1);
    const int coins = Player::getPlayer()->currency;

    game.server.holdReplies("POST /login");
    game.tapPicture("icon_challenge.png");
    game.waitFor<DailyScene>();
    game.tapText("GET LUCKY MONEY");
    game.tapText("LOGIN WITH GOOGLE");
    waitForALogin(game, User::LoginFrom::Google);
    game.tapPicture("challenge_close.png");
    winALevel(game);
    const int coinsWon = Player::getPlayer()->currency;
    ASSERT_GT(coinsWon, coins);
    game.tapPicture("challenge_nav_back.png");
    game.waitFor<LoadingScene>();
    game.advance(kEntranceSeconds);
    ASSERT_TRUE(game.sees("Level 2"));

    game.server.release("POST /login");
    game.advance(kEntranceSeconds);
    EXPECT_EQ(User::getUser()->from, User::LoginFrom::Google);
    EXPECT_TRUE(game.sees("Level 2"));
    EXPECT_TRUE(game.sees(std::to_string(coinsWon)));
    EXPECT_EQ(Player::getPlayer()->level, 2);
    game.picture("home-after-a-late-sign-in-reply");
}

}  // namespace
