/*
 * Walks a level 1 player through the guided first level, where a fixed board is dealt and "planet"
 * is the word to type. The guide answers that word itself, without the word service, and normally
 * ends in a won level. Other tests take away the mission, raise its goals or fail the level
 * report, and check that the player can still go on.
 */
#include "Classes/Node/Play/MissionIntro.h"
#include "Classes/Node/Play/PauseWindow.h"
#include "PlayFixtures.h"
#include "data/Config.h"
#include "data/Player.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class GuideTest : public PlayTest {
protected:
    // Signing in at level 1 makes the player a beginner. The game is not started yet, so that a
    // test can first change the missions, the server's replies or the board.
    explicit GuideTest(bool notch = true) : PlayTest(notch) { signIn(1); }

    void start() { run(GameScene::create(GameScene::Mode::Mission, false)); }

    /// From the guide's first text to its end; the intro, if there is one, has closed.
    void playGuide() {
        waitForText("Type something related to\none of the words in target blocks\nsuch as...planet");
        submit("planet");
        waitForText("Great! The AI know what\nyou're thinking");
        advance(3);
    }

    /// A turn after the guide goes to the word service, as any player's does, and adds a line.
    void expectAnOrdinaryTurn() {
        const int lines = board().getCurrentLines();
        playTurnMatching("");
        // The guide's own "planet" sends no request, so the single one counted here belongs to
        // this turn.
        EXPECT_EQ(server.requests("POST /4").size(), 1u);
        EXPECT_EQ(board().getCurrentLines(), lines + 1);
    }
};

struct GuideWalkTest : GuideTest, testing::WithParamInterface<bool> {
    GuideWalkTest() : GuideTest(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(Notch, GuideWalkTest, testing::Bool());

TEST_P(GuideWalkTest, LeadsKeyByKeyToAWonLevel) {
    qx::Board().addTilesGroup(0, 2, kPink, qx::Group::Type::Plain);  // as an earlier board leaves it behind
    start();
    advance(0.7f);
    picture("guide-intro");
    EXPECT_TRUE(sees("Goal: 3 green blocks"));
    closeIntro();
    EXPECT_THAT(board().getAllWords(), ElementsAre("rove", "spring", "earth", "bad", "hair"));

    waitForText("Type something related to\none of the words in target blocks\nsuch as...planet");
    tapPicture("pause.png");
    // The guide takes just the next letter of "planet": x and q are ignored, p, l and a go in.
    // With the word unfinished, ok does nothing.
    typeWord("xpqla");
    tapText("ok");
    picture("guide-typing");
    EXPECT_EQ(typedWord(), "pla");
    EXPECT_FALSE(board().isLocked());

    typeWord("net");
    tapText("ok");
    EXPECT_TRUE(sees("Now Let's see if AI can\nunderstand your ideas."));
    waitForText("Great! The AI know what\nyou're thinking");
    picture("guide-praise");
    EXPECT_EQ(board().getTileNodesCount(), 6);
    EXPECT_EQ(boardFault(), "");

    waitForText("NEXT");
    EXPECT_EQ(Player::getPlayer()->level, 2);
    EXPECT_THAT(server.requests("POST /4"), IsEmpty());
    EXPECT_THAT(host.events(), testing::IsSupersetOf({"noob_start", "noob_end"}));
}

TEST_F(GuideTest, AfterTheGuideOkWaitsForTheLevelReport) {
    server.reply("POST /game/levelEnd", "{}", 500);
    start();
    closeIntro();
    advance(1.5f);
    submit("planet");
    waitForText("Ooooooops!!!");
    // The level is won but its report has failed. Another ok must not start a turn, and once the
    // route works again NEXT comes without a further key.
    submit("planet");
    EXPECT_FALSE(board().isBusy());

    restoreRoute("POST /game/levelEnd");
    waitForText("NEXT");
    EXPECT_EQ(Player::getPlayer()->level, 2);
}

TEST_F(GuideTest, ABeginnerWhomTheGuideLeavesShortOfTheGoalsPlaysTheLevelOn) {
    // The guided clear cannot supply five pink blocks, so the guide ends with the level still
    // open.
    Config::getConfig()->missions[1] = Mission(R"({"2": {"1": 5}})");
    start();
    closeIntro();
    playGuide();
    EXPECT_FALSE(sees("NEXT"));
    expectAnOrdinaryTurn();
    picture("guide-short-of-goals");

    // The guide is over for good: Retry deals the level as to any player.
    tapPicture("pause.png");
    tapText("Retry");
    closeIntro();
    EXPECT_EQ(tileWith("earth"), nullptr);
    // Three pink blocks in the bottom row and two above them all touch, so one match of "rose" can
    // meet the goal of five.
    setBoard({{0, 0, 2, kPink, "rose"}, {0, 2, 1, kPink}, {0, 3, 1, kPink}, {1, 0, 1, kPink}, {1, 1, 1, kPink}});
    playTurnMatching("rose");
    waitForText("NEXT");
    EXPECT_EQ(Player::getPlayer()->level, 2);
}

TEST_F(GuideTest, WithoutAMissionTheGuideEndsInAnOrdinaryGame) {
    // Both steps are needed to be without a mission: the loaded ones are dropped, and the failing
    // route keeps new ones from arriving. No intro opens then, so none is closed.
    Config::getConfig()->missions.clear();
    server.reply("GET /gameLevel/config", "{}", 500);
    start();
    playGuide();
    expectAnOrdinaryTurn();
}

TEST_F(GuideTest, WithoutAMissionABeginnerCanStillPauseAndRetry) {
    Config::getConfig()->missions.clear();
    server.reply("GET /gameLevel/config", "{}", 500);
    start();
    advance(2);
    tapPicture("pause.png");
    tapText("Retry");
    advance(2);
    EXPECT_NE(tileWith("earth"), nullptr);
    tapPicture("pause.png");
    EXPECT_NE(find<PauseWindow>(), nullptr);
}

TEST_F(GuideTest, PointsAtItsBlockForAPlayerWhoWasNoBeginnerBefore) {
    Player::getPlayer()->level = 5;
    // The factory is first asked for while the player is at level 5. The guide's pointer must
    // still appear after the level goes back to 1.
    BoardNode::getSkeletonFactory();
    Player::getPlayer()->level = 1;
    start();
    closeIntro();
    EXPECT_EQ(tileWith("earth")->childrenOfType<ArmatureDisplay>().size(), 1u);
}

TEST_F(GuideTest, TheFurtherLinesRiseUnderTheFixedBoard) {
    start();
    closeIntro();
    // The first line counts on the ids that the guided clear has freed.
    board().clearUnionGroup(board().findGroupIdByWord("earth"), [](const qx::Group&, const Callback&) {});
    board().fillNoobLine(1);
    EXPECT_EQ(tileWith("lie")->getLocalZOrder(), board_z::kGuidedTile);

    const int blocks = board().getTileNodesCount();
    board().fillNoobLine(2);
    EXPECT_EQ(board().getTileNodesCount(), blocks + 2);
    board().fillNoobEndLine();
    EXPECT_GT(board().getTileNodesCount(), blocks + 2);
    EXPECT_EQ(boardFault(), "");
    board().removeNoobGuideUI();
    EXPECT_EQ(board().getNoobBg(), nullptr);
}

}  // namespace
