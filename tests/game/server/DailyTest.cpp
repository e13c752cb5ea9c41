/*
 * Checks the daily check-in, the lucky wheel, the daily challenge and the invitations against
 * scripted replies. Each test scripts a reply with answer(), calls an endpoint through succeeds()
 * or call(), and then compares the request from sent() with what config and the player hold. A
 * script stays in force until the next answer(), and config keeps its values between the calls of
 * a test, so several expectations rest on earlier replies.
 */
#include "ServerFixture.h"

using testing::ElementsAre;

namespace {

using Daily = ServerFixture;

TEST_F(Daily, TheCheckinStatusIsReadFromAnyReplyAndPendingWithoutOne) {
    answer(R"({"checkIn":true,"days":9,"checkConfig":[{"day":3,"coin":30},{"day":1,"coin":10},{"day":2}]})", 400);
    // The flag tells whether a check-in is pending, not whether the request went well: checkIn is
    // true here, so it is false, even with status 400.
    EXPECT_FALSE(succeeds(server, &Server::checkinStatus));
    EXPECT_EQ(sent(), "POST /checkIn/status");

    answer("", 500);
    EXPECT_TRUE(succeeds(server, &Server::checkinStatus));
    // The empty reply changed nothing, so these are still the values of the first one. The days
    // are sorted and count from 0, so day 3 becomes 2, and day 2 is dropped for want of coins.
    EXPECT_EQ(std::tie(config.checkedIn, config.checkinDays), std::tuple(true, 2));
    EXPECT_THAT(config.checkins, ElementsAre(Checkin(0, 10), Checkin(2, 30)));
}

TEST_F(Daily, ACheckinAddsCoinsOrSetsGems) {
    player().currency = 5;
    answer(R"({"coin":20,"days":7,"gem":3,"totalGem":11})");
    EXPECT_TRUE(succeeds(server, kCheckinForCoins, true));
    EXPECT_EQ(sent(), R"(POST /checkIn {"type":1})");
    EXPECT_EQ(config.checkinDays, 7);

    EXPECT_EQ((call<bool, int>(server, kCheckinForGems)), std::tuple(true, 3));
    EXPECT_EQ(sent(), R"(POST /checkIn {"type":0})");
    EXPECT_EQ(player().gems, 11);

    answer(R"({"coin":1})", 400);
    EXPECT_FALSE(succeeds(server, kCheckinForCoins, false));
    // 5 + 20 + 1: the refused reply's coin is added as well, while the check-in for gems adds none
    // of its 20. A new Player reads what was stored.
    EXPECT_EQ(Player().currency, 26);
}

TEST_F(Daily, TheWheelsPrizesAddUpAndASpinNeedsAWholePrize) {
    answer(R"({"price":5,"prizes":[{"type":4,"value":50,"totalNum":9},{"type":1}]})");
    EXPECT_TRUE(succeeds(server, &Server::luckyWheelConfig));
    EXPECT_TRUE(succeeds(server, &Server::luckyWheelConfig));
    EXPECT_EQ(sent(), "GET /luckyWheel/config");
    EXPECT_EQ(config.wheelPrice, 5);
    // Two loads append the prize twice instead of replacing it. The prize without a value is left
    // out, and totalNum is not taken over from the configuration.
    EXPECT_EQ(config.wheelPrizes, std::vector(2, Wheel{Wheel::Type::Coins, 50, 0}));

    answer(R"({"gem":8,"type":2,"value":1,"totalNum":3})");
    EXPECT_EQ((call<bool, Wheel>(server, &Server::luckyWheel)), std::tuple(true, Wheel{Wheel::Type::Hammer, 1, 3}));
    answer(R"({"gem":7,"type":2,"value":1})");
    // Without totalNum the prize is not whole, so the spin fails with an empty Wheel, yet the gems
    // that the reply tells are still set.
    EXPECT_EQ((call<bool, Wheel>(server, &Server::luckyWheel)), std::tuple(false, Wheel{}));
    EXPECT_EQ(sent(), "POST /luckyWheel");
    EXPECT_EQ(player().gems, 7);
}

TEST_F(Daily, TheChallengeOpensWithItsFirstAmountAtALocalTime) {
    // One hour ahead of UTC in winter and two from the end of March to the end of October, so
    // 02:00 in July is midnight UTC.
    setenv("TZ", "WIN-1SUM,M3.5.0,M10.5.0", 1);
    answer(R"({"dollar":1,"time":"2020-07-01 02:00:00"})");
    EXPECT_TRUE(succeeds(server, &Server::dailyChallengeIsOpen));
    EXPECT_EQ(sent(), R"(POST /open {"type":0})");
    EXPECT_FALSE(config.challengeOpen);

    answer(R"({"initDollar":2,"issuedDollar":3,"writeCodeDollar":4,"time":"2020-13-01 00:00:00"})");
    EXPECT_TRUE(succeeds(server, &Server::dailyChallengeOpen));
    EXPECT_EQ(sent(), R"(POST /open {"type":1})");
    EXPECT_TRUE(config.challengeOpen);
    EXPECT_THAT((std::vector{config.dollar, config.initDollar, config.issuedDollar, config.writeCodeDollar}),
                ElementsAre(1, 2, 3, 4));
    // Still the time from the first reply, because month 13 in the second cannot be read.
    EXPECT_EQ(config.challengeOpenTime, 1593561600);
}

TEST_F(Daily, AnInvitationPaysAndInviteesAreListed) {
    user().uid = "77";
    answer(
        R"({"dollar":6,"writeCodeDollar":0.5,"inviteeInfos":[{"name":"Bo","dollar":1.5},{"name":"Cy"},{"name":"Al","dollar":2}]})");
    EXPECT_TRUE(succeeds(server, &Server::inviterCode, "CODE"));
    EXPECT_EQ(sent(), R"(POST /checkCode {"userCode":"CODE"})");
    EXPECT_EQ(std::tie(config.dollar, config.writeCodeDollar), std::tuple(6.0f, 0.5f));

    using Invitees = std::vector<Server::Invitee>;
    // Cy has no dollar and is left out; the others keep the order of the reply.
    EXPECT_EQ((call<bool, Invitees>(server, &Server::inviteeList, 2, 20)),
              std::tuple(true, Invitees{{"Bo", 1.5f}, {"Al", 2.0f}}));
    EXPECT_EQ(sent(), "GET /inviteLog/77?pageNum=2&pageSize=20");
}

}  // namespace
