/*
 * Plays the lucky money and the invitation codes through the services' handlers. Signing in sets
 * the account and device that later posts act for, so a test changes players by signing in again.
 * Time passes only when a test adds to `now`, which puts a request just before or after the end of
 * a challenge.
 */
#include "Endpoints.h"

namespace services {
namespace {

class Challenge : public Endpoints {
protected:
    Json state() { return post("/open", {{"type", 0}}); }
    Json open() { return post("/open", {{"type", 1}}); }
    Json enter(const std::string& code) { return post("/checkCode", {{"userCode", code}}); }
    Json invitees(const char* page) {
        return get("/inviteLog/" + uid, {{"pageNum", page}, {"pageSize", "2"}})["inviteeInfos"];
    }

    const double inviterDollars = toDollars(tuning.challenge.inviterCents);
    const double inviteeDollars = toDollars(tuning.challenge.inviteeCents);
};

TEST_F(Challenge, LuckyMoneyComesOnceADayAndNotToGuests) {
    signIn("phone");
    EXPECT_FALSE(state().contains("initDollar"));
    EXPECT_EQ(refusalOf([&] { open(); }), Status::Forbidden);

    signIn("phone", "token");
    Json first = open();
    EXPECT_GT(first["initDollar"], 0);
    EXPECT_EQ(first["dollar"], first["initDollar"]);
    EXPECT_EQ(first["issuedDollar"], first["initDollar"]);

    now += 24 * kHour - 1;
    // Opening again during the same challenge gives the first reply once more, except that nothing
    // is newly issued.
    first["issuedDollar"] = 0;
    EXPECT_EQ(open(), first);

    // A challenge still runs after 86,399 seconds and is gone at 86,400.
    ++now;
    EXPECT_FALSE(state().contains("initDollar"));
    EXPECT_GT(open()["time"], first["time"]);
}

TEST_F(Challenge, ACodeIsEnteredOnceAndNeverByItsOwner) {
    std::string code = signIn("host")["userCode"];
    EXPECT_EQ(refusalOf([&] { enter(code); }), Status::Forbidden);
    const std::string otherCode = signIn("other host")["userCode"];

    signIn("friend");
    EXPECT_EQ(refusalOf([&] { enter("' OR ''='"); }), Status::NotFound);
    for (char& letter : code) letter = std::tolower(letter);
    Json accepted = enter(" " + code);
    EXPECT_EQ(accepted["writeCodeDollar"], inviteeDollars);
    EXPECT_EQ(accepted["dollar"], inviteeDollars);
    // This code belongs to another real account, so the refusal comes from the earlier entry and
    // not from an unknown code.
    EXPECT_EQ(refusalOf([&] { enter(otherCode); }), Status::Conflict);
    EXPECT_EQ(signIn("friend")["isWriteCode"], 1);
}

TEST_F(Challenge, InvitationsPageAndExpireWithTheChallenge) {
    const std::string code = signIn("host", "token")["userCode"];
    const double lucky = open()["initDollar"];
    const auto invite = [&](const char* device) {
        signIn(device);
        enter(code);
        // The host has to be current again, because state(), open() and invitees() act for whoever
        // signed in last.
        signIn("host", "token");
    };
    for (const char* device : {"a", "b", "c"}) invite(device);
    EXPECT_EQ(state()["dollar"], lucky + 3 * inviterDollars);
    EXPECT_EQ(invitees("1").size(), 2u);
    EXPECT_EQ(invitees("2"), Json::array({{{"name", "Player 4"}, {"dollar", inviterDollars}}}));
    EXPECT_EQ(invitees("3"), Json::array());

    now += 25 * kHour;
    // The first challenge is over by now, so this invitation counts towards the next one, whose
    // list no longer holds the three older ones.
    invite("between two challenges");
    now += kHour;
    Json next = open();
    EXPECT_EQ(next["dollar"], next["initDollar"].get<double>() + inviterDollars);
    EXPECT_EQ(invitees("1").size(), 1u);
}

}  // namespace
}  // namespace services
