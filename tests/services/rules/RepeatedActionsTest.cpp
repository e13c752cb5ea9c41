#include "Endpoints.h"

namespace services {
namespace {

struct Action {
    const char* name;
    Method method;
    const char* path;
    Json body;
};

void PrintTo(const Action& action, std::ostream* out) {
    *out << action.name;
}

const Action kBuy{"Buy", Method::Post, "/prop", {{"propId", 1}, {"count", 1}}};
const Action kUse{"Use", Method::Put, "/prop", {{"propId", 1}}};

class RepeatedActions : public Endpoints {
protected:
    RepeatedActions() { signIn("phone"); }

    /// Sends the action as the signed-in player's, named by the key.
    Json act(const Action& action, const std::string& key) {
        Json body = action.body;
        body["commonParm"] = commonParameters();
        body["commonParm"]["actionKey"] = key;
        return send(action.method, action.path, {}, body.dump());
    }

    /// All that the services hold of the player.
    Json account() {
        Json described = signIn("phone");
        described.erase("firstLogin");
        return described;
    }
};

class EachAction : public RepeatedActions, public testing::WithParamInterface<Action> {};

TEST_P(EachAction, ActsOnceForItsKeyAndGetsItsReplyAgain) {
    const Action& action = GetParam();
    const Json before = account();
    const Json reply = act(action, "first");
    const Json after = account();
    ASSERT_NE(after, before);

    EXPECT_EQ(act(action, "first"), reply);
    EXPECT_EQ(act(action, "first"), reply);
    EXPECT_EQ(account(), after);

    act(action, "second");
    EXPECT_NE(account(), after) << "another key is another action";
}

INSTANTIATE_TEST_SUITE_P(
    RepeatedActions, EachAction,
    testing::Values(kBuy, kUse, Action{"BlockReward", Method::Post, "/cube/reward", {{"cubeId", {5}}}},
                    Action{"GiftGems", Method::Post, "/reward/gem", Json::object()},
                    Action{"LevelEnd", Method::Post, "/game/levelEnd", {{"score", 0}, {"isPass", 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RepeatedActions, AKeyServesOnlyItsAccountAndRoute) {
    act(kBuy, "bought");
    EXPECT_EQ(refusalOf([&] { act(kUse, "bought"); }), Status::Conflict);
    const Json mine = account();

    signIn("tablet");
    EXPECT_EQ(refusalOf([&] { act(kBuy, "bought"); }), Status::Forbidden);
    EXPECT_EQ(refusalOf([&] { act(kBuy, std::string(129, 'k')); }), Status::BadRequest);
    const Json other = signIn("tablet");
    EXPECT_EQ(other["coin"], tuning.newAccount.coins);
    EXPECT_EQ(other["propInfo"][0]["num"], tuning.newAccount.props[0]);
    EXPECT_EQ(account(), mine);
}

TEST_F(RepeatedActions, ARefusedActionLeavesItsKeyFree) {
    for (int hammer = 0; hammer < tuning.newAccount.props[0]; ++hammer) act(kUse, "use " + std::to_string(hammer));
    EXPECT_EQ(refusalOf([&] { act(kUse, "refused"); }), Status::Conflict);

    act(kBuy, "bought");
    act(kUse, "refused");
    EXPECT_EQ(account()["propInfo"][0]["num"], 0);
}

TEST_F(RepeatedActions, AKeyIsForgottenAfterADay) {
    const Json reply = act(kBuy, "bought");
    const int coins = reply["coin"];

    now += 24 * kHour;
    EXPECT_EQ(act(kBuy, "bought"), reply);
    now += 1;
    EXPECT_EQ(act(kBuy, "bought")["coin"], coins - tuning.propPrices[0]);
}

}  // namespace
}  // namespace services
