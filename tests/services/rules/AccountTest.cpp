/*
 * Checks the rules of player accounts: which sign-ins share an account, what purchases, levels,
 * check-ins and spins cost and pay, and which input is refused. A test signs in first, and its
 * later requests act on the account that signed in last. Time passes only when a test moves now
 * forward, and refusalOf() gives the status with which a call was refused. Many expected amounts
 * come from tuning or from earlier replies, so that they follow the configured values.
 */
#include <optional>
#include <set>

#include "Endpoints.h"

namespace services {
namespace {

using Accounts = Endpoints;

// The score has to be there even when only the pass matters, as a body without it is refused.
const Json kPassed = {{"score", 0}, {"isPass", 1}};

TEST_F(Accounts, AGuestIsKnownByItsDevice) {
    Json first = signIn("phone");
    EXPECT_EQ(first["firstLogin"], 1);
    EXPECT_EQ(first["gameLevel"], 1);
    EXPECT_NE(signIn("tablet")["uid"], first["uid"]);

    // The only field that may differ when the guest returns.
    first["firstLogin"] = 0;
    EXPECT_EQ(signIn("phone"), first);
}

/// One sign-in of a device: as the guest, or with a provider's token.
struct DeviceSignIn {
    // No token means a guest. An empty token is something else: a provider's sign-in without its
    // secret, which is refused.
    std::optional<std::string> token;
    int provider = 1;
};

const DeviceSignIn kGuest;
const DeviceSignIn kGoogle{"google-token", 1};
const DeviceSignIn kFacebook{"facebook-token", 2};

/// Two sign-ins of one device, which the server may handle in either order.
struct TwoSignIns {
    const char* name;
    /// Whether the device has played as a guest before.
    bool played;
    DeviceSignIn first;
    DeviceSignIn second;
};

// GoogleTest finds this by its name and shows the row's name in messages instead of its bytes.
void PrintTo(const TwoSignIns& row, std::ostream* out) {
    *out << row.name;
}

class TheDevicesSignIns : public Accounts, public testing::WithParamInterface<TwoSignIns> {};

INSTANTIATE_TEST_SUITE_P(InEitherOrder, TheDevicesSignIns,
                         testing::Values(TwoSignIns{"GoogleThenTheGuest", false, kGoogle, kGuest},
                                         TwoSignIns{"TheGuestThenGoogle", false, kGuest, kGoogle},
                                         TwoSignIns{"AfterPlayGoogleThenFacebook", true, kGoogle, kFacebook},
                                         TwoSignIns{"AfterPlayFacebookThenGoogle", true, kFacebook, kGoogle},
                                         TwoSignIns{"AfterPlayGoogleThenTheGuest", true, kGoogle, kGuest},
                                         TwoSignIns{"AfterPlayTheGuestThenGoogle", true, kGuest, kGoogle}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_P(TheDevicesSignIns, OpenOneAccountThatKeepsItsProgress) {
    const auto signInWith = [&](const DeviceSignIn& each) { return signIn("phone", each.token, each.provider); };
    // Rows with earlier play start from a guest account that has passed one level, so there is
    // progress to lose.
    const Json played = GetParam().played ? signIn("phone") : Json();
    if (GetParam().played) post("/game/levelEnd", kPassed);

    const Json first = signInWith(GetParam().first);
    const Json second = signInWith(GetParam().second);
    EXPECT_EQ(second["uid"], first["uid"]);
    if (GetParam().played) {
        EXPECT_EQ(first["uid"], played["uid"]);
    }
    post("/game/levelEnd", kPassed);

    // An account starts at level 1. The pass after the two sign-ins leads to 2, and the one from
    // earlier play makes it 3.
    const int level = GetParam().played ? 3 : 2;
    // The guest is tried in every row, because the device alone has to open the account even if a
    // provider's sign-in made it.
    for (const DeviceSignIn& each : {GetParam().first, GetParam().second, kGuest}) {
        const Json again = signInWith(each);
        EXPECT_EQ(again["uid"], first["uid"]);
        EXPECT_EQ(again["gameLevel"], level);
    }
}

TEST_F(Accounts, ADeviceOpensOnlyTheAccountThatItsFirstSignInMade) {
    const Json phone = signIn("phone", "token");
    post("/game/levelEnd", kPassed);
    EXPECT_EQ(signIn("phone")["uid"], phone["uid"]);

    // The token opens the phone's account here too, but it does not tie the tablet to it: the next
    // sign-in, without a token, starts a new account at level 1.
    const Json signedIn = signIn("tablet", "token");
    EXPECT_EQ(signedIn["gameLevel"], 2);
    const Json tablet = signIn("tablet");
    EXPECT_NE(tablet["uid"], phone["uid"]) << "the device id alone must not open a provider's account";
    EXPECT_EQ(tablet["gameLevel"], 1);
    EXPECT_EQ(signIn("tablet", "token")["uid"], phone["uid"]);
    // A new provider's player joins the guest account that the tablet has just made.
    EXPECT_EQ(signIn("tablet", "other-token", 2)["uid"], tablet["uid"]);

    // A token counts only together with its provider, so the same text under provider 2 is another
    // player.
    EXPECT_NE(signIn("laptop", "token", 2)["uid"], phone["uid"]);
}

TEST_F(Accounts, AProvidersNewPlayerJoinsOnlyTheGuestAccountOfTheDevice) {
    const Json guest = signIn("phone");
    EXPECT_EQ(signIn("phone", "ada")["uid"], guest["uid"]);
    // The guest account already belongs to ada, so the next player of that provider gets a new
    // one. The device without a token still opens the first.
    const Json other = signIn("phone", "bob");
    EXPECT_NE(other["uid"], guest["uid"]);
    EXPECT_EQ(other["firstLogin"], 1);
    EXPECT_EQ(signIn("phone")["uid"], guest["uid"]);
    EXPECT_EQ(signIn("laptop", "bob")["uid"], other["uid"]);

    const Json made = signIn("tablet", "carol", 2);
    // The tablet's account was made by a provider's sign-in and never was a guest's, so another
    // player does not join it, even from a different provider.
    EXPECT_NE(signIn("tablet", "dave")["uid"], made["uid"]);
    EXPECT_EQ(signIn("tablet")["uid"], made["uid"]);
}

TEST_F(Accounts, ASignInNeedsItsSecret) {
    EXPECT_EQ(refusalOf([&] { signIn("phone", ""); }), Status::Unauthorized);
    EXPECT_EQ(refusalOf([&] { signIn(""); }), Status::Unauthorized);
}

TEST_F(Accounts, PropsArePaidForAndUsedUp) {
    const int coins = signIn("phone")["coin"];
    const int price = get("/prop")[0]["price"];
    // Rounds down: 250 coins at a price of 100 would buy 2, and a third is more than the account
    // can pay.
    const int affordable = coins / price;
    EXPECT_EQ(refusalOf([&] { post("/prop", {{"propId", 1}, {"count", affordable + 1}}); }), Status::Conflict);

    Json bought = post("/prop", {{"propId", 1}, {"count", affordable}});
    // Prop 1 is the first entry in the lists of props, and a new account may already own some.
    const int owned = tuning.newAccount.props[0] + affordable;
    EXPECT_EQ(bought["coin"], coins - affordable * price);
    EXPECT_EQ(bought["props"][0], Json({{"propId", 1}, {"num", owned}}));

    const auto use = [&] { post("/prop", {{"propId", 1}}, Method::Put); };
    // Uses up every prop, so that the call after the loop finds none left.
    for (int i = 0; i < owned; ++i) use();
    EXPECT_EQ(refusalOf(use), Status::Conflict);
}

TEST_F(Accounts, EveryPassedLevelPaysCoinsAndEveryFifthDollars) {
    int coins = signIn("phone")["coin"];
    // A level that was not passed pays nothing.
    EXPECT_EQ(post("/game/levelEnd", {{"score", 0}, {"isPass", 0}})["totalCoin"], coins);

    for (int level = 1; level <= 10; ++level) {
        Json reply = post("/game/levelEnd", kPassed);
        EXPECT_EQ(reply["gameLevel"], level + 1);
        EXPECT_GT(reply["coin"], 0);
        // Also moves the expected total on for the next level.
        EXPECT_EQ(reply["totalCoin"], coins += reply["coin"].get<int>());
        EXPECT_EQ(reply["dollar"] > 0, level % 5 == 0) << level;
        // The whole-number division counts the payments so far: none up to level 4, one from 5 to
        // 9 and two at 10.
        EXPECT_EQ(reply["totalDollar"], toDollars(level / 5 * tuning.missions.cashCents));
    }
}

TEST_F(Accounts, ASurvivalLevelPaysOnceAndOnlyABetterScoreIsARecord) {
    const int coins = signIn("phone")["coin"];
    // The list starts with level 1, so index 2 holds the score for level 3.
    const int topOfLevel3 = get("/config")["levelRewardConfig"][2]["score"];
    // Going from level 1 to level 3 pays for two levels.
    Json expected = {{"level", 3}, {"totalCoin", coins + 2 * tuning.survival.coinsPerLevel}, {"isNewRecord", true}};
    EXPECT_EQ(post("/game", {{"score", topOfLevel3}}), expected);

    // The same score again pays no more coins, and the reply leaves the record field out instead
    // of setting it to false.
    expected.erase("isNewRecord");
    EXPECT_EQ(post("/game", {{"score", topOfLevel3}}), expected);
    // The highest possible score stops at the last level.
    EXPECT_EQ(post("/game", {{"score", INT32_MAX}})["level"], tuning.survival.levels);
}

TEST_F(Accounts, OneCheckInACalendarDayAndTheWeekGoesRound) {
    int gems = signIn("phone")["gem"];
    // Eight days, so that the last one shows the week starting again at day 1.
    for (int day = 0; day < 8; ++day) {
        const auto& due = tuning.checkInWeek[day % 7];
        const int doubled = day % 2;
        EXPECT_EQ(post("/checkIn/status")["checkIn"], false);
        // A plain check-in pays the day's gems and no coins, a doubled one twice its coins and no
        // gems.
        const int paidCoins = doubled ? 2 * due.coins : 0;
        const int paidGems = doubled ? 0 : due.gems;
        gems += paidGems;
        EXPECT_EQ(post("/checkIn", {{"type", doubled}}),
                  Json({{"days", day % 7 + 1}, {"coin", paidCoins}, {"gem", paidGems}, {"totalGem", gems}}));

        now += kHour;
        EXPECT_EQ(post("/checkIn/status")["checkIn"], true);
        // A second check-in on the same day succeeds but pays nothing and does not move the day
        // on.
        EXPECT_EQ(post("/checkIn", {{"type", 1}}),
                  Json({{"days", day % 7 + 1}, {"coin", 0}, {"gem", 0}, {"totalGem", gems}}));
        // Together with the hour above this makes 23 hours, so the next check-in is accepted only
        // if calendar days count and not full spans of 24 hours.
        now += 22 * kHour;
    }
}

TEST_F(Accounts, ACheckInPaysOnlyTheCurrencyThatItsWindowReads) {
    // The daily reward window reads a plain check-in's gems, the check-in window a doubled one's coins.
    struct Collect {
        int type;
        const char* shown;
        const char* unshown;
    };
    signIn("phone");
    for (const auto& [type, shown, unshown] : {Collect{0, "gem", "coin"}, Collect{1, "coin", "gem"}}) {
        SCOPED_TRACE(type);
        // Signing in again is how the test reads the current totals.
        const Json before = signIn("phone");
        const Json reply = post("/checkIn", {{"type", type}});
        const Json after = signIn("phone");
        EXPECT_GT(reply[shown], 0);
        EXPECT_EQ(after[shown], before[shown].get<int>() + reply[shown].get<int>());
        EXPECT_EQ(after[unshown], before[unshown]);
        EXPECT_EQ(reply[unshown], 0);
        EXPECT_EQ(reply["totalGem"], after["gem"]);
        // Moves to the next day, as a second check-in on this one would pay nothing.
        now += 24 * kHour;
    }
}

TEST_F(Accounts, ASpinCostsFiftyGemsAndBooksOneOfTheSixPrizes) {
    const Json prizes = get("/luckyWheel/config")["prizes"];
    // The set merges equal prizes, so six entries mean six different ones.
    ASSERT_EQ(std::set<Json>(prizes.begin(), prizes.end()).size(), 6u);
    // Leads from a prize's type to its total in the sign-in reply. The first two are crossed: type
    // 1 is the second prop in the list and type 2 the first.
    const std::map<int, Json::json_pointer> totals = {{1, "/propInfo/1/num"_json_pointer},
                                                      {2, "/propInfo/0/num"_json_pointer},
                                                      {3, "/dollar"_json_pointer},
                                                      {4, "/coin"_json_pointer}};
    signIn("phone");
    for (int spin = 0; spin < 60; ++spin) {
        // No prize pays gems, so the spins use them up. Each time they fall below 50, the refusal
        // is checked before another gift is collected.
        while (signIn("phone")["gem"] < 50) {
            EXPECT_EQ(refusalOf([&] { post("/luckyWheel"); }), Status::Conflict);
            post("/reward/gem");
        }
        Json before = signIn("phone");
        Json won = post("/luckyWheel");
        const auto& total = totals.at(won["type"]);
        EXPECT_THAT(prizes, testing::Contains(Json({{"type", won["type"]}, {"value", won["value"]}})));
        EXPECT_EQ(won["gem"], before["gem"].get<int>() - 50);
        EXPECT_EQ(won["totalNum"], before[total].get<int>() + won["value"].get<int>());
        EXPECT_EQ(won["totalNum"], signIn("phone")[total]);
    }
}

TEST_F(Accounts, BadInputIsRefusedAndChangesNothing) {
    signIn("phone");
    // Taken from a second sign-in, because the first one carries the first-login mark and could
    // not equal the reply at the end.
    const Json before = signIn("phone");
    // Two counts test the number's width: 4294967297 is 2^32 + 1 and would become a valid 1 if cut
    // to 32 bits, and 18446744073709551615 is 2^64 - 1 and would become -1 as a signed number.
    const std::pair<const char*, const char*> posts[] = {
        {"/prop", R"({"propId": 1, "count": -1})"},
        {"/prop", R"({"propId": 1, "count": 0})"},
        {"/prop", R"({"propId": 1, "count": 4294967297})"},
        {"/prop", R"({"propId": 1, "count": 18446744073709551615})"},
        {"/prop", R"({"propId": 1, "count": 1.5})"},
        {"/prop", R"({"propId": "1", "count": 1})"},
        {"/prop", R"({"propId": 4, "count": 1})"},
        {"/cube/reward", R"({"cubeId": [5, 1, 7]})"},
        {"/cube/reward", R"({"cubeId": 5})"},
        {"/game", R"({"score": -1})"},
        {"/game/levelEnd", R"({"isPass": 1})"},
        {"/checkIn", R"({"type": 2})"},
        {"/checkCode", R"({"userCode": 7})"},
        {"/login", R"({"loginType": 3, "accesstoken": "token"})"},
        {"/app/event", R"({"eventCode": "app_open", "content": []})"},
        {"/4", R"({"word": "cat", "words": ["dog", 1]})"},
    };
    for (const auto& [path, body] : posts) {
        EXPECT_EQ(refusalOf([&] { post(path, Json::parse(body)); }), Status::BadRequest) << path << body;
    }
    for (const char* body : {"", "{", "[]", "{}", R"({"uid": 1})", R"({"uid": "1 OR 1"})", R"({"commonParm": 1})"}) {
        EXPECT_EQ(refusalOf([&] { send(Method::Post, "/reward/gem", {}, body); }), Status::BadRequest) << body;
    }
    // The last page is a valid int, but multiplied by the page size of 100 it no longer fits into
    // 32 bits.
    for (const char* page : {"0", "-1", "x", "2147483647"}) {
        const Request::Query query = {{"pageNum", page}, {"pageSize", "100"}};
        EXPECT_EQ(refusalOf([&] { get("/gameLevel/config", query); }), Status::BadRequest) << page;
    }

    // Well formed but without an account, so the answer is NotFound and not BadRequest.
    uid = "999";
    EXPECT_EQ(refusalOf([&] { post("/reward/gem"); }), Status::NotFound);
    EXPECT_EQ(refusalOf([&] { get("/heartbeat/999"); }), Status::NotFound);
    EXPECT_EQ(signIn("phone"), before);
}

}  // namespace
}  // namespace services
