/*
 * Checks that an action sent again with its key gets the first reply and changes nothing more.
 * act() sends an action with a key, and account() takes a snapshot of the phone's account, so the
 * tests compare snapshots from before and after a repeat. account() signs in to take it, which
 * also makes the phone the current player again.
 */
#include "Endpoints.h"

namespace services {
namespace {

struct Action {
    const char* name;
    Method method;
    const char* path;
    Json body;
};

// GoogleTest finds this by the type's namespace and prints the name for a parameter instead of its
// raw bytes.
void PrintTo(const Action& action, std::ostream* out) {
    *out << action.name;
}

const Action kBuy{"Buy", Method::Post, "/prop", {{"propId", 1}, {"count", 1}}};
const Action kUse{"Use", Method::Put, "/prop", {{"propId", 1}}};

class RepeatedActions : public Endpoints {
protected:
    RepeatedActions() { signIn("phone"); }

    /// Sends the action as the signed-in player's, named by the key. The common parameters differ at each send, as
    /// the game's clock goes on.
    Json act(const Action& action, const std::string& key) {
        Json body = action.body;
        // Set here and not by post(), which would replace the whole member and lose the key.
        body["commonParm"] = commonParameters();
        body["commonParm"]["actionKey"] = key;
        // Two sends at the same `now` still differ, by 0, 1, 2 and so on, so a repeat is
        // recognized only if the timestamp is left out of the comparison.
        body["commonParm"]["ts"] = std::to_string(now + sends_++);
        return send(action.method, action.path, {}, body.dump());
    }

    /// All that the services hold of the player.
    Json account() {
        Json described = signIn("phone");
        // Differs between the first sign-in and later ones, so it would make equal accounts look
        // changed.
        described.erase("firstLogin");
        return described;
    }

private:
    int sends_ = 0;
};

class EachAction : public RepeatedActions, public testing::WithParamInterface<Action> {};

TEST_P(EachAction, ActsOnceForItsKeyAndGetsItsReplyAgain) {
    const Action& action = GetParam();
    const Json before = account();
    const Json reply = act(action, "first");
    const Json after = account();
    // Without a visible effect the comparisons below would hold even if the action ran again.
    ASSERT_NE(after, before);

    EXPECT_EQ(act(action, "first"), reply);
    EXPECT_EQ(act(action, "first"), reply);
    EXPECT_EQ(account(), after);

    act(action, "second");
    EXPECT_NE(account(), after) << "another key is another action";
}

// Each action runs twice with effect, once for each key, so a new account needs at least two
// hammers for Use. The names become parts of the test names, which allow no blanks.
INSTANTIATE_TEST_SUITE_P(
    RepeatedActions, EachAction,
    testing::Values(kBuy, kUse, Action{"BlockReward", Method::Post, "/cube/reward", {{"cubeId", {5}}}},
                    Action{"GiftGems", Method::Post, "/reward/gem", Json::object()},
                    Action{"LevelEnd", Method::Post, "/game/levelEnd", {{"score", 0}, {"isPass", 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RepeatedActions, AKeyServesOnlyItsAccountAndRoute) {
    act(kBuy, "bought");
    // Both actions share the path /prop and differ in the method, so the method is part of what a
    // key is bound to.
    EXPECT_EQ(refusalOf([&] { act(kUse, "bought"); }), Status::Conflict);
    const Json mine = account();

    signIn("tablet");
    // The key was used by the phone's account, and the tablet's account can neither replay it nor
    // act with it.
    EXPECT_EQ(refusalOf([&] { act(kBuy, "bought"); }), Status::Forbidden);
    EXPECT_EQ(refusalOf([&] { act(kBuy, std::string(129, 'k')); }), Status::BadRequest);
    const Json other = signIn("tablet");
    // Neither refused purchase took coins or added a hammer.
    EXPECT_EQ(other["coin"], tuning.newAccount.coins);
    EXPECT_EQ(other["propInfo"][0]["num"], tuning.newAccount.props[0]);
    EXPECT_EQ(account(), mine);
}

/// The reason for which `call` is refused with 422.
std::string editRefusalOf(const std::function<void()>& call) try {
    call();
    // No reason contains this word alone with a path, so the caller's matchers fail when the call
    // went through.
    return "acted";
} catch (const Refusal& refusal) {
    EXPECT_EQ(refusal.status, Status::UnprocessableContent) << refusal.what();
    return refusal.what();
}

TEST_F(RepeatedActions, AKeyNamesOneActionWithItsOwnParameters) {
    const Json ada = signIn("adas-phone");
    const Json bob = signIn("bobs-phone");
    const auto inviteesOf = [&](const Json& inviter) {
        return get("/inviteLog/" + inviter["uid"].dump(), {{"pageNum", "1"}, {"pageSize", "9"}})["inviteeInfos"].size();
    };
    // Bob signed in last, and act() sends for the current player.
    signIn("phone");
    const std::pair<Action, Json> edits[] = {
        {kBuy, {{"propId", 2}, {"count", 1}}},
        {kBuy, {{"propId", 1}, {"count", 2}}},
        {{"EnterCode", Method::Post, "/checkCode", {{"userCode", ada["userCode"]}}}, {{"userCode", bob["userCode"]}}},
    };
    int keys = 0;
    for (const auto& [action, edited] : edits) {
        SCOPED_TRACE(edited.dump());
        const std::string key = "key " + std::to_string(keys++);
        const Json reply = act(action, key);
        const Json after = account();
        const Action editedAction{action.name, action.method, action.path, edited};
        // The reason must quote what the key was first used for: in the second edit the path /prop
        // and the body with count 1, although count 2 was sent.
        EXPECT_THAT(editRefusalOf([&] { act(editedAction, key); }),
                    testing::AllOf(testing::HasSubstr(action.path), testing::HasSubstr(action.body.dump())));
        EXPECT_EQ(account(), after);
        // The refused edit must not displace the stored reply.
        EXPECT_EQ(act(action, key), reply);
    }
    // Ada's code was entered once despite the repeats, and the edit that named Bob's code never
    // reached him.
    EXPECT_EQ(inviteesOf(ada), 1u);
    EXPECT_EQ(inviteesOf(bob), 0u);

    // Without members of its own, an action sends the common parameters as its whole body.
    Json common = commonParameters();
    common["actionKey"] = "gems";
    common["ts"] = "1";
    const Json gems = send(Method::Post, "/reward/gem", {}, common.dump());
    const Json after = account();
    common["ts"] = "2";
    EXPECT_EQ(send(Method::Post, "/reward/gem", {}, common.dump()), gems);
    // The same action in the other shape, with the parameters under commonParm, still counts as a
    // repeat.
    EXPECT_EQ(act({"GiftGems", Method::Post, "/reward/gem", Json::object()}, "gems"), gems);
    EXPECT_EQ(account(), after);
}

TEST_F(RepeatedActions, ARefusedActionLeavesItsKeyFree) {
    // Uses up every hammer of a new account, so the next use is refused for want of one.
    for (int hammer = 0; hammer < tuning.newAccount.props[0]; ++hammer) act(kUse, "use " + std::to_string(hammer));
    EXPECT_EQ(refusalOf([&] { act(kUse, "refused"); }), Status::Conflict);

    act(kBuy, "bought");
    // The key acts now because its refusal was not stored. The one bought hammer is spent, which
    // brings the count back to 0.
    act(kUse, "refused");
    EXPECT_EQ(account()["propInfo"][0]["num"], 0);
}

TEST_F(RepeatedActions, AKeyIsForgottenAfterADay) {
    const Json reply = act(kBuy, "bought");
    const int coins = reply["coin"];

    // A key still holds at exactly 24 hours. One second later the same request is a new purchase
    // and costs the price again.
    now += 24 * kHour;
    EXPECT_EQ(act(kBuy, "bought"), reply);
    now += 1;
    EXPECT_EQ(act(kBuy, "bought")["coin"], coins - tuning.propPrices[0]);
}

}  // namespace
}  // namespace services
