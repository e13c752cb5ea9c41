/*
 * Follows a mission from its JSON rule to the goal text, the counting of cleared blocks, the
 * report to the server and the next level. Each goal kind runs through the same two turns, one
 * that misses the goal and one that meets it. The remaining tests cover the intro and the edges: a
 * win on a full board, a win without a word left, and a level without goals.
 */
#include "Classes/Node/Play/ContinueWindow.h"
#include "Classes/Node/Play/MissionIntro.h"
#include "Classes/Node/Play/MissionNode.h"
#include "Classes/Node/Play/PauseWindow.h"
#include "PlayFixtures.h"
#include "data/Config.h"
#include "data/Player.h"

namespace {

constexpr const char* kLevelEnd = "POST /game/levelEnd";

using MissionTest = PlayTest;

// One kind of goal: the name labels the test and its pictures, the rule is the mission's JSON, and
// the text is how the goal must read. Letters count without regard to case, so {"p": 1, "P": 1}
// reads as two letters "P".
struct Goal {
    const char* name;
    const char* rule;
    const char* text;
};

struct GoalTest : PlayTest, testing::WithParamInterface<Goal> {};

// Clearing "apple" on the stormy board meets each of these exactly.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GoalTest,
    testing::Values(Goal{"letters", R"({"1": {"p": 2, "V": 1}})", R"(Goal: 1 letter "V", 2 letters "P")"},
                    Goal{"lettersInBothCases", R"({"1": {"p": 1, "P": 1}})", R"(Goal: 2 letters "P")"},
                    Goal{"colors", R"({"2": {"0": 2, "1": 1}})", "Goal: 2 green blocks, 1 pink block"},
                    Goal{"stones", R"({"3": 1})", "Goal: 1 sapphire"},
                    Goal{"mixed", R"({"1": {"e": 2}, "2": {"2": 2}, "3": 1, "4": 5})",
                         R"(Goal: 2 letters "E", 2 purple blocks, 1 sapphire, 5 blocks by lightning)"},
                    Goal{"sentence",
                         R"({"5": {"proverb": "An apple a day keeps the doctor away", "keyword": "apple"}})",
                         "match the mission word"}),
    [](const auto& info) { return info.param.name; });

TEST_P(GoalTest, IsPresentedCountedAndWonAndTheNextLevelFollows) {
    startMission(GetParam().rule);
    EXPECT_EQ(goalText(playScreen().getMissionNode()->getMission()), GetParam().text);
    // Clearing "oak" adds nothing to any of the goals. "moss" stands apart in columns 4 and 5, so
    // a word is left on the board after the turn.
    setBoard({{0, 0, 2, kYellow, "oak"}, {0, 4, 2, kYellow, "moss"}});
    playTurnMatching("oak");
    picture(std::string("mission-") + GetParam().name);
    EXPECT_FALSE(playScreen().getMissionNode()->getMissionComplete());

    setBoard(kStormyBoard);
    playTurnMatching("apple");
    EXPECT_EQ(board().getTileNodesCount(), 2);
    waitForText("NEXT");
    tapText("NEXT");
    advance(0.9f);
    picture(std::string("mission-done-") + GetParam().name);
    waitForText("TASK OF LEVEL 3");
    closeIntro();
    EXPECT_EQ(server.requests(kLevelEnd).size(), 1u);
    EXPECT_FALSE(playScreen().getMissionNode()->getMissionComplete());
}

TEST_F(MissionTest, TheIntroLocksTheBoardAndClosesItself) {
    signIn(20);
    run(GameScene::create(GameScene::Mode::Mission, false));
    advance(44);
    picture("mission-intro");
    EXPECT_TRUE(board().isLocked());
    advance(1.5f);
    EXPECT_EQ(find<MissionIntro>(), nullptr);
    EXPECT_FALSE(board().isLocked());
    const MissionNode* bar = playScreen().getMissionNode();
    for (const Node* goal : bar->getTargets()) EXPECT_EQ(goal->y(), bar->height() / 2);
}

TEST_F(MissionTest, AWonLevelIsNeverAlsoLostNorWonTwice) {
    startMission(R"({"2": {"0": 1}})");
    std::vector<Block> blocks = towerOf(8);
    // The top row of the full tower is split: "goal" takes its right half. Clearing it wins the
    // level, yet the left half keeps the board eight lines high, where one more line would lose
    // the game.
    blocks.back().length = 4;
    blocks.push_back({7, 4, 4, kGreen, "goal"});
    setBoard(blocks);
    server.reply(kLevelEnd, "{}", 500);
    playTurnMatching("goal");
    EXPECT_TRUE(sees("Ooooooops!!!"));

    playTurnMatching("");
    tapPicture("pause.png");
    tapText("Retry");
    advance(4.5f);
    // While the report keeps failing, neither the extra turn nor Retry changes the board. The win
    // is reported again instead, three times in all.
    EXPECT_EQ(board().getCurrentLines(), 8);
    EXPECT_EQ(server.requests(kLevelEnd).size(), 3u);

    restoreRoute(kLevelEnd);
    waitForText("NEXT");
    advance(5);
    EXPECT_EQ(Player::getPlayer()->level, 3);
    EXPECT_THAT(takeSounds(), testing::Not(testing::Contains("gameover.mp3")));
}

TEST_F(MissionTest, GoalsMetByBlowingUpAWordlessBoardWinAtOnce) {
    startMission(R"({"2": {"1": 1}})");
    // Matching "last" leaves a pink block without a word, which no turn could clear. It is blown
    // up, and that counts towards the goal.
    setBoard({{0, 0, 2, kGreen, "last"}, {0, 6, 1, kPink}});
    playTurnMatching("last");
    waitForText("NEXT");
}

TEST_F(MissionTest, ALevelWithoutGoalsLeavesTheWayOutOpen) {
    startMission("{}");
    Config::getConfig()->missions.clear();
    server.reply("GET /gameLevel/config", "{}", 500);
    tapPicture("pause.png");
    tapText("Retry");
    waitForRest();
    tapPicture("pause.png");
    EXPECT_NE(find<PauseWindow>(), nullptr);
}

}  // namespace
