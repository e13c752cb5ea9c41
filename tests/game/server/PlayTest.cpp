/*
 * Checks the word matching and the calls made during play: prompts, props, rewards, scores and
 * level ends. Each test scripts a reply, calls an endpoint and compares the request, the
 * callback's results and the stored player. In several replies an amount just gained goes to the
 * callback, while the new total goes to the player. A count that no reply has told stays at -1.
 */
#include "ServerFixture.h"
#include "server/BuildSettings.h"

namespace {

using Words = std::vector<std::string>;

class WordMatch : public ServerFixture {
protected:
    auto match(const Words& words) {
        return call<bool, std::string, std::string>(server, &Server::matchWords, "Pet", words);
    }
};

TEST_F(WordMatch, GoesToTheMatchingServiceWithTheUserIdAlone) {
    // Nothing is expected to answer at this base URL, so the match only arrives if it does not use
    // it.
    BuildSettings::get().apiBaseUrl = "https://127.0.0.1:1";
    match({});
    // The whole body is compared, which shows that there are no common parameters and that an
    // empty uid is left out.
    EXPECT_EQ(remote.lastRequest("POST /4").body, R"({"word":"Pet","words":[]})");
    user().uid = "77";
    match({"dog", "cat"});
    EXPECT_EQ(remote.lastRequest("POST /4").body, R"({"uid":"77","word":"Pet","words":["dog","cat"]})");
}

TEST_F(WordMatch, PicksTheBestScoreAboveTheThresholdOrTellsTheRefusal) {
    // In a plain list a score has to exceed 0.1, and of equal scores the later wins, so cat beats
    // dog at 0.35. In the object form word2vec goes first: its 0.25 beats google's 0.6, but its
    // 0.15 is too low and google decides, for which 0.25 is not enough. Entries without a usable
    // score are skipped.
    const struct {
        const char* reply;
        // The flag, the matched word and the text of a refusal. The flag is true wherever the
        // reply has a match, even an unusable one or with status 500. A text needs a known error
        // code and a msg of whatever value: 101 without msg gives none, nor does 102.
        std::tuple<bool, std::string, std::string> outcome;
        int status = 200;
    } cases[] = {
        {R"({"match":[{"dog":0.1}]})", {true, "", ""}},
        {R"({"match":[{"dog":0.35},{"cat":0.35},{"owl":0.11}]})", {true, "cat", ""}},
        {R"({"match":[7,{},{"cat":"1"},{"owl":1e300},{"dog":0.11}]})", {true, "dog", ""}},
        {R"({"match":{"word2vec":[{"dog":0.25}],"google":[{"cat":0.6}]}})", {true, "dog", ""}},
        {R"({"match":{"word2vec":[{"dog":0.15}],"google":[{"cat":0.6}]}})", {true, "cat", ""}},
        {R"({"match":{"google":[{"cat":0.25}]}})", {true, "", ""}},
        {R"({"match":[{"dog":1}],"error":100,"msg":""})", {true, "dog", ""}, 500},
        {R"({"match":"dog","error":100,"msg":""})", {true, "", "Petty trick"}},
        {R"({"error":101.0,"msg":0})", {false, "", "No this word"}, 400},
        {R"({"error":101})", {false, "", ""}},
        {R"({"error":102,"msg":""})", {false, "", ""}},
        {"[]", {false, "", ""}},
    };
    for (const auto& each : cases) {
        answer(each.reply, each.status);
        EXPECT_EQ(match({"dog", "cat", "owl"}), each.outcome) << each.reply;
    }
}

class Play : public ServerFixture {
protected:
    /// The coins and the three props, as they are stored.
    static auto savedGoods() {
        // A new Player loads the stored values, so a change made only in memory would not show.
        const Player saved;
        return std::tuple(saved.currency, saved.hammer, saved.magicWand, saved.refresh);
    }
};

TEST_F(Play, PromptsKeepTheirOrder) {
    answer(R"([{"word":"pet"},{},{"word":"bark"}])");
    // The entry without a word is left out.
    EXPECT_EQ((call<bool, Words>(server, &Server::fetchPrompts, "dog")), std::tuple(true, Words{"pet", "bark"}));
    EXPECT_EQ(sent(), "GET /prompt?word=dog");
}

TEST_F(Play, APropIsBoughtAndThenSpentOnlyWhenTheServerAccepts) {
    answer(R"({"coin":40,"props":[{"propId":2,"num":3},{"propId":1},{"propId":4,"num":9}]})");
    EXPECT_TRUE(succeeds(server, &Server::buyProp, Prop::Type::MagicWand, 3));
    EXPECT_EQ(sent(), R"(POST /prop {"count":3,"propId":2})");
    // The hammer came without a num and stays unknown, unlike at sign-in, where that counts as 0.
    // Id 4 changes none of the three props.
    EXPECT_EQ(savedGoods(), std::tuple(40, -1, 3, -1));

    answer(R"({"error":409})", 409);
    EXPECT_FALSE(succeeds(server, &Server::useProp, Prop::Type::MagicWand));
    answer("");
    // The tip is none of the stored props, so using it leaves their counts alone.
    EXPECT_TRUE(succeeds(server, &Server::useProp, Prop::Type::Tip));
    EXPECT_TRUE(succeeds(server, &Server::useProp, Prop::Type::MagicWand));
    EXPECT_EQ(sent(), R"(PUT /prop {"propId":2})");
    // One wand less, not two: the use refused with 409 took nothing.
    EXPECT_EQ(savedGoods(), std::tuple(40, -1, 2, -1));
}

TEST_F(Play, RewardsSetTheNewTotals) {
    answer(R"({"cubeCoin":{"totalCoin":70},"cubeProps":[{"propId":3,"propTotalNum":4}],"gem":5,"totalGem":42})");
    EXPECT_TRUE(succeeds(server, kTileRewards, std::vector{Level::Reward::Coins, Level::Reward::Refresh}));
    // The tiles go out as their numbers, 5 for coins and 3 for refresh, in the order given.
    EXPECT_EQ(sent(), R"(POST /cube/reward {"cubeId":[5,3]})");
    EXPECT_EQ(savedGoods(), std::tuple(70, -1, -1, 4));
    succeeds(server, kTileRewards, std::vector<Level::Reward>());
    // An empty list is sent as null, not as an empty array.
    EXPECT_EQ(sent(), R"(POST /cube/reward {"cubeId":null})");

    // The 5 gems gained go to the callback; the total of 42 goes to the player.
    EXPECT_EQ((call<bool, int>(server, &Server::gemGiftReward)), std::tuple(true, 5));
    EXPECT_EQ(sent(), "POST /reward/gem");
    EXPECT_EQ(player().gems, 42);
}

TEST_F(Play, OnlyANewRecordReplacesTheBestScore) {
    // The server's flag decides, not a comparison: with true or 1 the lower 300 replaces 900.
    const std::pair<std::string, int> cases[] = {{"true", 300}, {"1", 300}, {"false", 900}, {"0", 900}, {"null", 900}};
    for (const auto& [flag, best] : cases) {
        // Set again for each case, since a new record in the case before has left 300.
        player().bestScore = 900;
        answer(R"({"level":4,"totalCoin":60,"isNewRecord":)" + flag + "}");
        EXPECT_TRUE(succeeds(server, &Server::game, 300));
        EXPECT_EQ(Player().bestScore, best) << flag;
    }
    EXPECT_EQ(sent(), R"(POST /game {"score":300})");
    // The reply's level is the best level here, whereas gameLevel sets the current one.
    EXPECT_EQ(std::tie(player().bestLevel, player().currency), std::tuple(4, 60));
}

TEST_F(Play, ALevelsEndGrantsCoinsAndDollars) {
    answer(R"({"totalCoin":80,"gameLevel":13,"coin":20,"dollar":0.25,"totalDollar":3.5})");
    // The callback gets the 20 coins and 0.25 dollars of this level, not the totals. These
    // fractions are exact in a float, so they can be compared for equality.
    EXPECT_EQ((call<bool, int, float>(server, &Server::mission, 150, true)), std::tuple(true, 20, 0.25f));
    EXPECT_EQ(sent(), R"(POST /game/levelEnd {"isPass":1,"score":150})");
    EXPECT_EQ(std::tuple(Player().currency, player().level, player().cash), std::tuple(80, 13, 3.5f));
}

}  // namespace
