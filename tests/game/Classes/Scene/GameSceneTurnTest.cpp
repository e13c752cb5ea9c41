/*
 * Plays turns of a survival game from the submitted word to the board at rest. The word goes to
 * the word service with the words on the board: a hit clears its block, a miss clears nothing, and
 * both bring a new line, while a failed turn changes nothing. Further tests let the lines pile up
 * to the end of the game, and push the score and the starting lines to their limits.
 */
#include "Classes/Node/Play/ContinueWindow.h"
#include "Classes/Scene/GameoverScene.h"
#include "PlayFixtures.h"
#include "data/Config.h"
#include "data/Player.h"
#include "data/Store.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

class TurnTest : public PlayTest {
protected:
    TurnTest() {
        startSurvival();
        setBoard(towerOf(3));
        // Drops the events of the start, so that the tests can compare the host's events exactly.
        host.clearCalls();
    }

    /// Full-width blocks never fall into the new line, so each turn raises the tower by one row.
    static int rowOf(const std::string& word) { return qx::rowOf(tileWith(word)->getGroup().tiles.front()); }
};

TEST_F(TurnTest, AHitOfTheRealServiceClearsItsBlockAndBringsALine) {
    tileWith("w2")->changeWord("dog");
    tileWith("w1")->changeWord("piano");
    submit("puppy");
    waitForRest();
    // The words are sent from the bottom row up, under their changed names.
    EXPECT_EQ(server.lastRequest("POST /4").body, R"({"uid":"1","word":"puppy","words":["w0","piano","dog"]})");
    EXPECT_TRUE(sees("He guessed \"dog\""));
    EXPECT_THAT(host.contentsOf("game_enter_ok"), ElementsAre("", R"({"match":"dog","word":"puppy"})"));
    EXPECT_EQ(rowOf("piano"), 2);
    EXPECT_EQ(typedWord(), "");

    advance(30);
    EXPECT_FALSE(sees("He guessed \"dog\""));
}

TEST_F(TurnTest, AMissBlinksTheFrameBringsALineAndKeepsTheWord) {
    submit("qzxqzx");
    advance(0.1f);
    picture("play-miss");
    EXPECT_TRUE(sees("He can't understand, try another word"));
    EXPECT_TRUE(seesPicture("board_inactive.png"));
    waitForRest();
    EXPECT_TRUE(seesPicture("board_active.png"));
    EXPECT_EQ(rowOf("w0"), 1);
    EXPECT_EQ(typedWord(), "qzxqzx");
}

TEST_F(TurnTest, AnEmptySlowFailedOrStrangeTurnLeavesTheBoardAsItWas) {
    tapText("ok");
    EXPECT_TRUE(sees("Now try entering one word"));

    // The request stays unanswered while ok is tapped again. The locked board has to swallow that
    // tap, so one request is counted, and the error shows after the release.
    server.hold("POST /4");
    server.reply("POST /4", "{}", 500);
    submit("slow");
    tapText("ok");
    advance(8);
    EXPECT_TRUE(board().isLocked());
    server.release("POST /4");
    waitForRest();
    EXPECT_TRUE(sees("Ooooooops!!!"));
    EXPECT_EQ(server.requests("POST /4").size(), 1u);

    // The reply names a word that is not on the board. This counts as a failed turn, not a miss,
    // so no line is added.
    playTurnMatching("absent");
    EXPECT_TRUE(sees("Ooooooops"));
    EXPECT_THAT(board().getAllWords(), ElementsAre("w0", "w1", "w2"));
    EXPECT_EQ(board().getTileNodesCount(), 3);
}

TEST_F(TurnTest, ThePairOfMatchLabelsTakesTheIndicatorsPlace) {
    playScreen().showIndicator("one line");
    playScreen().showMatch("planet", "earth");
    picture("play-match");
    EXPECT_THAT(texts(),
                testing::AllOf(testing::IsSupersetOf({"planet", "earth"}), testing::Not(Contains("one line"))));
    advance(30);
    EXPECT_FALSE(seesPicture("match_mid.png"));
}

TEST_F(TurnTest, AFullBoardOffersOneContinueAndThenEndsTheGame) {
    // A miss lifts seven lines to eight, which brings the danger sign, and the next miss ends the
    // game.
    setBoard(towerOf(7));
    playScreen().addScore(300);
    playTurnMatching("");
    picture("play-danger");
    EXPECT_TRUE(seesPicture("dangerous.png"));
    playTurnMatching("");
    EXPECT_THAT(takeSounds(), Contains("gameover.mp3"));
    EXPECT_FALSE(Store::getStore()->hasGameState);

    tapText("GO ON");
    waitForRest();
    EXPECT_EQ(playScreen().getCurrentScore(), 300);
    EXPECT_FALSE(seesPicture("dangerous.png"));

    // The one continue is used up, so the same overflow now leads straight to the game over scene.
    setBoard(towerOf(8));
    playTurnMatching("");
    waitFor<GameoverScene>();
    tapText("TRY AGAIN");
    waitForRest();
    EXPECT_EQ(playScreen().getCurrentScore(), 0);
    EXPECT_FALSE(board().isEmptyTileNodes());
}

TEST_F(TurnTest, ALevelUpAddsStepsAndIsReportedOnce) {
    const Config& config = *Config::getConfig();
    // Halfway between two thresholds, the score must fill half of the level's bar.
    playScreen().addScore((config.levelUpScore(2) + config.levelUpScore(3)) / 2);
    step();
    EXPECT_TRUE(sees("Level 3"));
    EXPECT_NEAR(find<engine::LoadingBar>()->getPercent(), 50, 0.1);
    EXPECT_EQ(playScreen().getCurrentStep(), config.paceNum + config.upAddPace);
    EXPECT_THAT(host.contentsOf("game_round"), ElementsAre(R"({"level":3})"));

    // Two such scores add up to more than an int can hold. The level must stay at the last one
    // with a full bar.
    for (int i = 0; i < 2; ++i) playScreen().addScore(std::numeric_limits<int>::max());
    EXPECT_TRUE(sees("Level " + std::to_string(config.levels.back().getLevel())));
    EXPECT_EQ(find<engine::LoadingBar>()->getPercent(), 100);
}

TEST_F(TurnTest, AGameStartsWithALineWhateverTheServerSays) {
    for (const int lines : {0, std::numeric_limits<int>::max()}) {
        // Neither no lines nor a huge number may be taken literally: the game must come to rest
        // with blocks on the board.
        Config::getConfig()->cubeRow = lines;
        playScreen().gamestart();
        waitForRest();
        EXPECT_GT(board().getTileNodesCount(), 0);
    }
}

}  // namespace
