/*
 * Runs the start-up requests of the server client against prepared replies and checks what each
 * one leaves in the shared `config`: numbers and the level table, prop prices, word lists and
 * missions. A test sets a reply with `answer`, runs one `Server` member through `call` or
 * `succeeds`, then compares the request text from `sent()` and the stored values. Merging differs
 * by kind: level rows add up, prices and missions replace those with the same key, and word lists
 * do either, depending on their size.
 */
#include "ServerFixture.h"

using testing::ElementsAre;
using testing::Key;

namespace {

using Startup = ServerFixture;

TEST_F(Startup, OnlyAWholeNumberAboveZeroForcesAnUpdate) {
    // Only the first entry names `std::pair`; the braced ones give nothing to deduce from and are
    // converted to its type. The first flag stays true even for `{}` and 1.5, so an unsuitable
    // body means "no update" and not a failed request.
    for (const auto& [body, forced] :
         {std::pair{"0", false}, {"2", true}, {"-1", false}, {"1.5", false}, {"{}", false}}) {
        answer(body);
        EXPECT_EQ((call<bool, bool>(server, &Server::forceUpdate)), std::tuple(true, forced)) << body;
    }
    // The body is again a whole number above zero, so both falses come from the status 500 alone.
    answer("1", 500);
    EXPECT_EQ((call<bool, bool>(server, &Server::forceUpdate)), std::tuple(false, false));
    EXPECT_EQ(sent(), "GET /app?app=Quorlix&version=1.2.3");
}

TEST_F(Startup, TheConfigurationSetsTheNumbersAndAddsToTheLevelTable) {
    // 2.9 is cut to 2, not rounded to 3. The row of level 3 has no `cubeType` and is left out, and
    // the row of level 1 comes last here although the table is expected in level order.
    answer(
        R"({"cubeScore":1,"cubeRow":2.9,"paceNum":3,"upAddPace":4,"inputLimit":5,"continueTimes":6,"lightningChance":7,
               "missionColorChance":8,"adShowTimes":9,"threshold":0.5,"googleThreshold":2,"levelRewardConfig":[
               {"level":2,"score":300,"upgradeCoin":10,"cubeType":5},{"level":3,"score":600,"upgradeCoin":0},
               {"level":1,"score":100,"upgradeCoin":0,"cubeType":0}]})");
    EXPECT_TRUE(succeeds(server, &Server::config));
    // The same reply a second time doubles the rows, giving levels 1, 1, 2, 2, while the plain
    // numbers are simply set again.
    EXPECT_TRUE(succeeds(server, &Server::config));

    EXPECT_EQ(sent(), "GET /config");
    EXPECT_THAT(
        (std::vector{config.cubeScore, config.cubeRow, config.paceNum, config.upAddPace, config.inputLimit,
                     config.continueTimes, config.lightningChance, config.missionColorChance, config.adShowTimes}),
        ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_EQ(std::tie(config.threshold, config.googleThreshold), std::tuple(0.5f, 2.0f));
    const Level first(1, 0, 100, Level::Reward::None);
    const Level second(2, 10, 300, Level::Reward::Coins);
    EXPECT_THAT(config.levels, ElementsAre(first, first, second, second));
}

TEST_F(Startup, AMemberOfTheWrongTypeOrSizeIsSkippedAndTheRestUsed) {
    // A string, a null, 1e10 (beyond a 32-bit int) and 1e300 (beyond a float) each leave the value
    // held before: 50, 2, 10 and 0.1. `inputLimit` stands last to show that reading goes on after
    // the bad members.
    answer(R"({"cubeScore":"1","cubeRow":null,"paceNum":1e10,"threshold":1e300,"inputLimit":5})");
    EXPECT_TRUE(succeeds(server, &Server::config));
    EXPECT_EQ(std::tie(config.cubeScore, config.cubeRow, config.paceNum, config.threshold, config.inputLimit),
              std::tuple(50, 2, 10, 0.1f, 5));
}

TEST_F(Startup, PricesReplaceThoseOfTheSameProp) {
    config.propPrices = {{Prop::Type::Hammer, 10}, {Prop::Type::MagicWand, 20}};
    // The entry without a price and the bare 7 are passed over. A price of 0 is a real price that
    // replaces the 20, while -1 is what a prop without an entry reports.
    answer(R"([{"id":2,"price":0},{"id":3},7])");
    EXPECT_TRUE(succeeds(server, &Server::propConfig));

    EXPECT_EQ(sent(), "GET /prop");
    EXPECT_EQ(Prop(Prop::Type::Hammer).getPrice(), 10);
    EXPECT_EQ(Prop(Prop::Type::MagicWand).getPrice(), 0);
    EXPECT_EQ(Prop(Prop::Type::Refresh).getPrice(), -1);
}

TEST_F(Startup, WordsAreFiledByLength) {
    // The words sit on the edges of the ranges: up to 7 characters is short, 8 to 11 middle, 12 to
    // 15 long. The 16-character word, the empty one and the number 5 are dropped. Newbie words
    // have no such upper limit, and an object serves as well as an array, its values being the
    // words.
    answer(R"({"commonWords":["", "seven77", "eight888", 5, "eleven11111", "twelve121212", "fifteen15151515",
               "sixteen161616161"], "newbieWords":{"a":"sixteen161616161", "b":""}})");
    EXPECT_TRUE(succeeds(server, &Server::fetchWords, false));

    EXPECT_EQ(sent(), "GET /words");
    EXPECT_THAT(config.shortWords, ElementsAre("seven77"));
    EXPECT_THAT(config.middleWords, ElementsAre("eight888", "eleven11111"));
    EXPECT_THAT(config.longWords, ElementsAre("twelve121212", "fifteen15151515"));
    EXPECT_THAT(config.newbieWords, ElementsAre("sixteen161616161"));
}

TEST_F(Startup, MoreThanAHundredWordsReplaceTheLists) {
    config.longWords = config.newbieWords = {"held"};
    const auto fetch = [&](int count) {
        // The list starts with one word and the loop adds `count - 1` more, so `count` must be at
        // least 1.
        std::string list = R"(["a")";
        while (--count > 0) list += R"(,"a")";
        answer(R"({"commonWords":)" + list + R"(],"newbieWords":)" + list + "]}");
        succeeds(server, &Server::fetchWords, true);
        return std::vector{config.shortWords.size(), config.longWords.size(), config.newbieWords.size()};
    };
    // With 100 words the reply is added: the held long word stays and the newbie list grows to 1 +
    // 100 = 101. With 101 the old lists go first: short is 101 and not 201, long is empty, and
    // newbie is 101 and not 202.
    EXPECT_THAT(fetch(100), ElementsAre(100, 1, 101));
    EXPECT_THAT(fetch(101), ElementsAre(101, 0, 101));
    EXPECT_EQ(sent(), "GET /words?type=1");
}

TEST_F(Startup, MissionsReplaceThoseHeldAndABadRuleIsSkipped) {
    config.missions[3] = Mission(R"({"3":1})");
    // Each rule is JSON inside a string. The first does not parse, the second holds an object
    // where a number is expected, and the fourth is not a string, so level 3 alone is taken and
    // its 8 replaces the 1 held before.
    answer(R"([{"gameLevel":1,"rule":"{"},{"gameLevel":2,"rule":"{\"2\":{\"9\":1}}"},{"gameLevel":3,"rule":"{\"3\":8}"},
               {"gameLevel":4,"rule":4}])");
    EXPECT_TRUE(succeeds(server, &Server::missionConfig, 1, 100));

    // This has to stop the test on failure, because `missions[3]` below would insert a default
    // mission if the key were absent.
    ASSERT_THAT(config.missions, ElementsAre(Key(3)));
    EXPECT_EQ(config.missions[3].getStones(), 8);
}

TEST_F(Startup, PagingAsksForThePageFiveLevelsAhead) {
    for (int level = 1; level <= 100; ++level) config.missions[level] = Mission();
    // 95 + 5 = 100 is still among the missions held, so nothing is requested.
    player().level = 95;
    Config::loadMoreMissionMap();
    remote.deliverReplies();
    EXPECT_TRUE(remote.requests().empty());

    // With 100 levels to a page, 96 + 5 = 101 and 195 + 5 = 200 are the first and last levels of
    // page 2, and 196 + 5 = 201 opens page 3.
    for (const auto& [level, page] : {std::pair{96, 2}, {100, 2}, {195, 2}, {196, 3}}) {
        player().level = level;
        Config::loadMoreMissionMap();
        remote.deliverReplies();
        EXPECT_EQ(sent(), "GET /gameLevel/config?pageNum=" + std::to_string(page) + "&pageSize=100") << level;
    }
}

}  // namespace
