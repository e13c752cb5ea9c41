/*
 * Checks how signing in as a guest or with a provider moves between the Login object, the
 * recording host that hands out tokens, and the scripted server. Most tests compare attempts(),
 * the sign-in requests in order, with the stored User and Player. Several hold the server's reply
 * to let a second choice or another reply overtake it. They rest on one rule: a single sign-in is
 * out at a time, and one that was given up never calls back.
 */
#include <nlohmann/json.hpp>

#include <type_traits>

#include "ServerFixture.h"
#include "engine/net/HttpClient.h"
#include "server/Login.h"

using support::Answer;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using From = User::LoginFrom;

class SignIn : public ServerFixture {
protected:
    // Bodies without the common parameters, oldest first, so that a comparison checks the number
    // and the order of the sign-ins too.
    std::vector<std::string> attempts() const {
        std::vector<std::string> bodies;
        for (const auto& request : remote.requests("POST /login")) bodies.push_back(request.ownBody());
        return bodies;
    }

    Login* login = Login::getLogin();
};

TEST_F(SignIn, ANewDeviceBecomesAGuestAndLoadsItsAccount) {
    answer(R"({"uid":1234,"userCode":"CODE","level":3,"gameLevel":12.9,"coin":50,"dollar":1.5,"gem":8,"pubKey":"key",
               "firstLogin":2,"record":900,"isWriteCode":true,
               "propInfo":[{"propId":1,"num":4},{"propId":2},{"propId":4,"num":9},{"num":9}]})");

    EXPECT_TRUE(succeeds(login, &Login::autoLogin));

    EXPECT_THAT(attempts(), ElementsAre(R"({"loginType":0})"));
    // A new User or Player reads the store, while user() and player() are the live objects; both
    // sides are checked.
    const User savedUser;
    EXPECT_EQ(std::tie(savedUser.from, savedUser.uid, savedUser.publicKey), std::tuple(From::Guest, "1234", "key"));
    // The reply gives firstLogin as 2, and any such number other than 0 is expected to read as
    // true.
    EXPECT_EQ(std::tie(user().userCode, user().firstLogin, user().isWriteCode), std::tuple("CODE", true, true));
    const Player saved;
    EXPECT_EQ(std::tie(saved.bestLevel, saved.bestScore, saved.currency), std::tuple(3, 900, 50));
    // The magic wand is listed without a num and counts as 0, while refresh is not listed and
    // stays unknown at -1. The entries with id 4 and with no id change none of the three.
    EXPECT_EQ(std::tie(saved.hammer, saved.magicWand, saved.refresh), std::tuple(4, 0, -1));
    // gameLevel becomes the level, with 12.9 cut to 12, while the reply's level is the best level
    // checked above.
    EXPECT_EQ(std::tie(player().level, player().cash, player().gems), std::tuple(12, 1.5f, 8));
}

TEST_F(SignIn, ARefusedTokenIsRenewedThroughTheHostAndNeitherItNorTheDeviceIsLogged) {
    // Refuses every sign-in whose body lacks the host's token, so the stale one gets 401.
    remote.handle("POST /login", [](const support::Request& request) {
        return support::Reply{.status = request.body.find("provider-token") == std::string::npos ? 401 : 200};
    });
    user().from = From::Facebook;
    user().idToken = "stale";

    EXPECT_TRUE(succeeds(login, &Login::thirdLogin, From::Facebook));
    EXPECT_TRUE(succeeds(login, &Login::autoLogin));

    const char* withToken = R"({"accesstoken":"provider-token","loginType":2})";
    // The stale token is tried first, then the new one from the host. The third attempt is
    // autoLogin() with the stored token, which is why the host was asked only once.
    EXPECT_THAT(attempts(), ElementsAre(R"({"accesstoken":"stale","loginType":2})", withToken, withToken));
    EXPECT_THAT(host.callsTo("login"), ElementsAre(ElementsAre("2")));
    EXPECT_EQ(User().name, "Ada");
    EXPECT_THAT(host.logLines(), testing::Contains(HasSubstr(R"("accesstoken":"***")")));
    EXPECT_THAT(host.logLines(), testing::Each(testing::Not(HasSubstr("provider-token"))));
    // The device id signs its guest in, and lets the device act on its accounts.
    remote.reply("POST /login", "{}");
    EXPECT_TRUE(succeeds(server, &Server::login, From::Guest, ""));
    // The device id is among the common parameters, which attempts() leaves out, so the whole body
    // is searched.
    EXPECT_THAT(remote.lastRequest("POST /login").body, HasSubstr("test-device"));
    EXPECT_THAT(host.logLines(), testing::Each(testing::Not(HasSubstr("test-device"))));
}

TEST_F(SignIn, AnAnswerWithoutATokenFailsAndChangesNothing) {
    answer(R"({"uid":5})", 401);
    host.setLoginAnswer(Answer::No);
    EXPECT_FALSE(succeeds(login, &Login::thirdLogin, From::Google));
    // A text that is no JSON, a token that is null and a token that is a number.
    for (const char* text : {"cancel", R"({"accessToken":null,"name":"Ada"})", R"({"accessToken":5})"}) {
        host.setLoginAnswer(Answer::Yes, text);
        EXPECT_FALSE(succeeds(login, &Login::thirdLogin, From::Google)) << text;
    }
    // Even the name that came beside the null token is not kept.
    EXPECT_EQ(std::tie(user().from, user().name, user().uid), std::tuple(From::None, "", ""));
}

TEST_F(SignIn, ANewTokenIsKeptEvenWhenTheServerRefusesIt) {
    // The answer has no name, which does not stop the token from being kept.
    host.setLoginAnswer(Answer::Yes, R"({"accessToken":"bare"})");
    EXPECT_FALSE(succeeds(login, &Login::thirdLogin, From::Google));
    EXPECT_EQ(User().idToken, "bare");
    EXPECT_EQ(User().from, From::Google);
}

// The player chooses the guest while the start-up sign-in waits for the player's own with a provider, which the host
// keeps open.
TEST_F(SignIn, TheGuestsChoiceBeginsAWaitingStartUpSignInAgainAsTheGuest) {
    answer(R"({"uid":7})");
    remote.hold("POST /login");
    std::vector<bool> startUp;
    std::vector<bool> chosen;
    login->autoLogin([&](bool ok) { startUp.push_back(ok); });
    host.setLoginAnswer(Answer::Later);
    // The host does not answer yet, so this sign-in is still open when the guest is chosen.
    login->thirdLogin(From::Google, [&](bool ok) { chosen.push_back(ok); });
    login->chooseGuest();
    remote.release("POST /login");
    remote.deliverReplies();
    // The provider's answer comes too late: it must neither call back nor replace the guest.
    host.answerLogin(zr::Bridge::LoginWith::Google, true);
    remote.deliverReplies();

    // The start-up callback is called once, for the repeated sign-in, although two requests went
    // out.
    EXPECT_THAT(startUp, ElementsAre(true));
    EXPECT_THAT(chosen, testing::IsEmpty());
    EXPECT_THAT(attempts(), ElementsAre(R"({"loginType":0})", R"({"loginType":0})"));
    const User stored;
    EXPECT_EQ(std::tie(stored.from, stored.uid), std::tuple(From::Guest, "7"));
}

// The server may still act on a sign-in that was given up, so the next goes out only once its reply or its failure has
// come, and one given up while it waits for its turn never goes out.
class OneSignInAtATime : public SignIn, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(EndedWith, OneSignInAtATime, testing::Values(200, 503));

TEST_P(OneSignInAtATime, WhateverWasGivenUp) {
    answer(R"({"uid":7})", GetParam());
    // The first sign-in stays without its reply, so everything below has to wait behind it.
    remote.holdReplies("POST /login");
    std::vector<bool> startUp;
    login->autoLogin([&](bool ok) { startUp.push_back(ok); });
    login->thirdLogin(From::Google, [](bool) { ADD_FAILURE() << "a given-up sign-in called back"; });
    remote.deliverReplies();
    // The host has given its token by now, but the provider's sign-in is not sent while the first
    // is unanswered.
    EXPECT_THAT(attempts(), ElementsAre(R"({"loginType":0})"));

    // This gives up the provider's sign-in before its turn, so it must not appear among the
    // attempts.
    login->chooseGuest();
    remote.deliverReplies();
    // Meant for the second request: uid 8 at the end shows that its reply was the one loaded, and
    // not the first one's.
    answer(R"({"uid":8})");
    remote.release("POST /login");
    remote.deliverReplies();

    EXPECT_THAT(host.callsTo("login"), ElementsAre(ElementsAre("1")));
    EXPECT_THAT(attempts(), ElementsAre(R"({"loginType":0})", R"({"loginType":0})"));
    EXPECT_THAT(startUp, ElementsAre(true));
    EXPECT_EQ(User().uid, "8");
}

// A sign-in reply that lands after a reply which changed the progress: for the account that the game holds, it leaves
// what that reply wrote, and for another account it loads all of its own.
struct LateReply {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // The account in the late reply; the game holds account 7 when it comes.
    int uid;
    // The level, and below it the coins, that the player must have in the end.
    int level;
    int coins;
};

class LateSignInReply : public SignIn, public testing::WithParamInterface<LateReply> {};
INSTANTIATE_TEST_SUITE_P(Of, LateSignInReply,
                         testing::Values(LateReply{"TheSameAccount", 7, 2, 220},
                                         LateReply{"AnotherAccount", 8, 1, 200}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_P(LateSignInReply, LowersNothingOfTheSameAccountThatALaterReplyWrote) {
    // The starting point: level 1, 200 coins and 30 gems.
    answer(R"({"uid":7,"gameLevel":1,"coin":200,"gem":30})");
    ASSERT_TRUE(succeeds(login, &Login::autoLogin));
    remote.reply("POST /login",
                 nlohmann::json{{"uid", GetParam().uid}, {"gameLevel", 1}, {"coin", 200}, {"gem", 31}}.dump());
    remote.reply("POST /game/levelEnd", R"({"gameLevel":2,"totalCoin":220})");
    remote.holdReplies("POST /login");
    std::vector<bool> signedIn;
    login->autoLogin([&](bool ok) { signedIn.push_back(ok); });
    // The level's end is answered while the sign-in reply is held, and raises the player to level
    // 2 and 220 coins.
    ASSERT_TRUE(std::get<0>(call<bool, int, float>(server, &Server::mission, 0, true)));

    remote.release("POST /login");
    remote.deliverReplies();
    EXPECT_THAT(signedIn, ElementsAre(true));
    // The late reply says level 1, 200 coins and 31 gems. Account 7 keeps level 2 and 220 coins
    // but takes the gems, which the level's end did not write; account 8 takes all three.
    EXPECT_EQ(std::tie(user().uid, player().level, player().currency, player().gems),
              std::tuple(std::to_string(GetParam().uid), GetParam().level, GetParam().coins, 31));
}

static_assert(!std::is_default_constructible_v<Server>, "the one Server outlives every reply");

// The HTTP client drops the callbacks of the requests that it abandons, a sign-in's too, which then holds up no other.
TEST_F(SignIn, AnAbandonedSignInHoldsUpNoOther) {
    answer(R"({"uid":7})");
    remote.hold("POST /login");
    server->login(From::Guest, "", [](bool) { ADD_FAILURE() << "an abandoned request called back"; });
    remote.awaitReplies();
    // Drops the callback of the held request, so the turn has to be freed without it. Otherwise
    // the next sign-in would wait for ever.
    engine::HttpClient::getInstance()->shutdown();
    remote.release("POST /login");

    EXPECT_TRUE(succeeds(server, &Server::login, From::Guest, std::string()));
    EXPECT_THAT(attempts(), ElementsAre(R"({"loginType":0})", R"({"loginType":0})"));
}

}  // namespace
