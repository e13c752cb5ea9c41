/*
 * Checks how a mission is parsed from its rule, a JSON object whose keys are goal numbers, and how
 * its counts run down until it is done. Odd but readable rules and unreadable ones are kept apart:
 * the first still give a mission, the second throw. The last test puts missions into play through
 * the fixture and looks at the colours drawn for them.
 */
#include <set>

#include "DataFixture.h"
#include "board/Grid.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

using Mode = Mission::Mode;

TEST(Mission, IsDoneOnceEveryCountHasRunDown) {
    const Mission given(R"({"4":1,"3":4,"2":{"1":3},"1":{"a":2,"e":1}})");
    // The modes come in the order of their numbers, 1 to 4, whatever the order in the rule.
    EXPECT_THAT(given.getModes(), ElementsAre(Mode::Letters, Mode::Colors, Mode::Stones, Mode::Lightnings));
    EXPECT_THAT(given.getLetters(), ElementsAre(Pair("a", 2), Pair("e", 1)));

    // Each step uses up one count, some by more than was asked: pink needs 3 and gets 5.
    const std::function<void(Mission&)> steps[] = {
        [](Mission& mission) { mission.updateLetter("a", 2); },
        [](Mission& mission) { mission.updateLetter("e", 3); },
        [](Mission& mission) { mission.updateColor(qx::kPink, 5); },
        [](Mission& mission) { mission.updateStone(4); },
        [](Mission& mission) { mission.updateLightning(1); },
    };
    // Each step takes a turn at being last, so the mission must stay open while any single count
    // is left.
    for (const auto& lastStep : steps) {
        Mission mission = given;
        for (const auto& step : steps) {
            // Compares addresses, since two std::function objects cannot be compared. Both loops
            // must therefore go by reference.
            if (&step != &lastStep) step(mission);
        }
        EXPECT_FALSE(mission.isDone());
        lastStep(mission);
        mission.updateColor(qx::kYellow, 1);
        EXPECT_TRUE(mission.isDone());
        // Counts go below zero: pink ends at 3 - 5 = -2, and yellow, which was not asked for, at
        // -1. Neither reopens the mission.
        EXPECT_THAT(mission.getColors(), ElementsAre(Pair(qx::kPink, -2), Pair(qx::kYellow, -1)));
    }
}

TEST(Mission, ASentenceHidesItsKeywordAndEndsTheGoals) {
    Mission mission(R"({"5":{"proverb":"Easy come, easy come","keyword":"come"},"6":1})");
    // Only the first match is hidden, with one underscore per letter. As the cases below show, a
    // keyword in another case or an empty one changes nothing.
    EXPECT_EQ(mission.getSentence().getShowSentence(), "Easy ____, easy come");
    EXPECT_FALSE(mission.isDone());
    mission.updateSentence();
    EXPECT_TRUE(mission.isDone());

    EXPECT_EQ((Sentence{"Time is money", "Money"}).getShowSentence(), "Time is money");
    EXPECT_EQ((Sentence{"Time is money", ""}).getShowSentence(), "Time is money");
}

TEST(Mission, OddRulesAreDoneAtOnceOrNever) {
    for (const char* rule : {"", R"({"4":-1})", R"({"3":2.5})", R"({"1":7})"})
        EXPECT_TRUE(Mission(rule).isDone()) << rule;
    // 4294967296 is 2 to the power of 32. Cut to 32 bits it would be zero and the mission would be
    // done at once.
    for (const char* rule : {R"({"6":0})", R"({"3":4294967296})"}) EXPECT_FALSE(Mission(rule).isDone()) << rule;
}

TEST(Mission, ABadRuleFailsToParse) {
    for (const char* rule : {"{", "[1]", R"({"x":1})", R"({"99999999999":1})", R"({"1":{"a":"2"}})", R"({"2":{"4":1}})",
                             R"({"2":{"-1":1}})", R"({"5":{"keyword":5}})", R"({"1":{"ab":1}})", R"({"1":{"":1}})",
                             R"({"1":{"7":1}})", R"({"1":{"\u00e9":1}})"}) {
        EXPECT_THROW(Mission{rule}, std::invalid_argument) << rule;
    }
}

using CurrentMission = DataFixture;

TEST_F(CurrentMission, BiasesColoursUnlessItAsksForNoneOrAll) {
    const auto colorsAt = [&](int chance) {
        config.missionColorChance = chance;
        std::set<int> colors;
        // With 100 draws a colour that can come up is all but certain to be seen.
        for (int i = 0; i < 100; ++i) colors.insert(Mission::currenMissionColorRandom());
        return colors;
    };
    // No mission is in play yet, so even a chance of 100 leaves all four colours.
    EXPECT_THAT(colorsAt(100), ElementsAre(0, 1, 2, 3));
    playMission(R"({"2":{"0":3,"2":1}})");
    EXPECT_THAT(colorsAt(100), ElementsAre(0, 2));
    EXPECT_THAT(colorsAt(0), ElementsAre(1, 3));
    playMission(R"({"2":{"0":1,"1":1,"2":1,"3":1}})");
    // The mission wants all four colours, so none is left to draw instead; the choice falls back
    // to the full range.
    EXPECT_THAT(colorsAt(0), ElementsAre(0, 1, 2, 3));
}

}  // namespace
