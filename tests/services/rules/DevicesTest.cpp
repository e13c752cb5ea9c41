#include "Endpoints.h"

namespace services {
namespace {

using Devices = Endpoints;

const Json kHammer = {{"propId", 1}, {"count", 1}};

/// A request that changes an account or tells its counts.
struct AccountRequest {
    const char* path;
    Json body;
    Method method = Method::Post;
};

TEST_F(Devices, AnotherDevicesRequestIsRefusedAndChangesNothing) {
    const std::string code = signIn("friends-phone")["userCode"];
    signIn("tablet");
    Json mine = signIn("phone");
    const std::string account = uid;
    const AccountRequest requests[] = {
        {"/prop", kHammer},
        {"/prop", {{"propId", 1}}, Method::Put},
        {"/cube/reward", {{"cubeId", {5}}}},
        {"/reward/gem", Json::object()},
        {"/game", {{"score", 1000}}},
        {"/game/levelEnd", {{"score", 0}, {"isPass", 1}}},
        {"/checkIn/status", Json::object()},
        {"/checkIn", {{"type", 0}}},
        {"/luckyWheel", Json::object()},
        {"/open", {{"type", 0}}},
        {"/checkCode", {{"userCode", code}}},
    };
    // A device with an account of its own, one that never signed in, and none.
    for (const char* stranger : {"tablet", "stranger", ""}) {
        for (const auto& [path, body, method] : requests) {
            uid = account;
            device = stranger;
            EXPECT_EQ(refusalOf([&] { post(path, body, method); }), Status::Forbidden) << stranger << " " << path;
        }
    }

    mine["firstLogin"] = 0;
    EXPECT_EQ(signIn("phone"), mine);
}

TEST_F(Devices, EachDeviceActsOnTheAccountsThatItSignedInTo) {
    // The phone's guest, whom Ada then signs in on the phone and on the tablet.
    const std::string adas = signIn("phone")["uid"].dump();
    ASSERT_EQ(signIn("phone", "ada")["uid"].dump(), adas);
    ASSERT_EQ(signIn("tablet", "ada")["uid"].dump(), adas);
    // Made by Bob on his laptop, and opened on the phone later.
    const std::string bobs = signIn("laptop", "bob", 2)["uid"].dump();
    ASSERT_EQ(signIn("phone", "bob", 2)["uid"].dump(), bobs);
    const std::map<std::string, const char*> readFrom = {{adas, "phone"}, {bobs, "laptop"}};

    struct Sender {
        const char* device;
        const std::string& account;
        bool acts;
    };
    const Sender senders[] = {
        {"laptop", adas, false}, {"tablet", bobs, false}, {"phone", adas, true},
        {"tablet", adas, true},  {"laptop", bobs, true},  {"phone", bobs, true},
    };
    const int price = tuning.propPrices[0];
    for (const auto& [sender, account, acts] : senders) {
        SCOPED_TRACE(std::string(sender) + " for " + account);
        const int coins = signIn(readFrom.at(account))["coin"];
        uid = account;
        device = sender;
        const auto refusal = refusalOf([&] { post("/prop", kHammer); });
        EXPECT_EQ(refusal, acts ? std::nullopt : std::optional(Status::Forbidden));
        EXPECT_EQ(signIn(readFrom.at(account))["coin"], acts ? coins - price : coins);
    }
}

}  // namespace
}  // namespace services
