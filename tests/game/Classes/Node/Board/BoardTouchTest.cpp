/*
 * Sends touches to a small board and checks dragging, the cost in steps, the shake of a block that
 * may not move, and blocks that vanish during either. The slider lies on the base in row 1, with a
 * purple block in column 6 of the same row as its obstacle.
 */
#include "PlayFixtures.h"
#include "data/Store.h"

using testing::ElementsAre;

namespace {

class BoardTouchTest : public PlayTest {
protected:
    BoardTouchTest() {
        startSurvival();
        setBoard(
            {{0, 0, 2, kGreen, "base"}, {0, 6, 2, kPink, "wall"}, {1, 0, 2, kYellow, "slider"}, {1, 6, 1, kPurple}});
        takeSounds();
    }

    static std::vector<int> cellsOf(const std::string& word) { return tileWith(word)->getGroup().tiles; }
};

TEST_F(BoardTouchTest, ABlockFollowsTheFingerOverFreeCellsThenFallsAndCostsAStep) {
    const Vec2 start = centreOf("slider");
    director().touchBegan(start);
    // Seven cells are asked for but four are given: the slider is two wide, so from column 4 it
    // touches the purple block in column 6. The upward part of the move is ignored.
    director().touchMoved(start + Vec2{cell() * 7, 100});
    picture("board-drag");
    EXPECT_NEAR(centreOf("slider").x, start.x + cell() * 4, 0.01);
    EXPECT_NEAR(centreOf("slider").y, start.y, 0.01);

    director().touchMoved(start + Vec2{cell() * 2.6f, 0});
    // The lift is reported back at the start, yet the last move counts: 2.6 cells round to column
    // 3, where the block falls into cells 3 and 4.
    director().touchEnded(start);
    waitForRest();
    EXPECT_THAT(cellsOf("slider"), ElementsAre(3, 4));
    EXPECT_EQ(playScreen().getCurrentStep(), 9);
    EXPECT_THAT(takeSounds(), ElementsAre("move.m4a"));
    EXPECT_THAT(host.events(), testing::Contains("game_cube_move"));
    EXPECT_TRUE(Store::getStore()->hasGameState);
}

TEST_F(BoardTouchTest, ADragThatEndsInItsOwnColumnChangesNothing) {
    // 0.4 of a cell rounds back to the block's own column, so no step is charged.
    drag(centreOf("slider"), centreOf("slider") + Vec2{cell() * 0.4f, 0});
    waitForRest();
    EXPECT_THAT(cellsOf("slider"), ElementsAre(8, 9));
    EXPECT_EQ(playScreen().getCurrentStep(), 10);
}

TEST_F(BoardTouchTest, WithoutStepsABlockShakesAndComesBackEvenIfALineRises) {
    playScreen().setGameStateStep(0);
    const float x = centreOf("slider").x;
    tap(centreOf("slider"));
    EXPECT_GT(centreOf("slider").x, x);
    EXPECT_TRUE(sees("Can not move"));
    EXPECT_EQ(host.callsTo("vibrate").size(), 1u);

    // The line rises during the shake, so the block must not return to its old height.
    board().fillRows(1);
    advance(1);
    EXPECT_FALSE(tileWith("slider")->getMoving());
    EXPECT_EQ(boardFault(), "");
    tap(centreOf("slider"));
    EXPECT_FALSE(sees("Can not move"));
}

TEST_F(BoardTouchTest, ABlockShakingWhenTheBlackHoleComesEndsItsShakeInPlaceFirst) {
    playScreen().setGameStateStep(0);
    tap(centreOf("slider"));
    advance(0.05f);
    // Holds a reference, because the refresh takes the block off the board while the test still
    // reads it.
    const engine::RefPtr<TileNode> slider = tileWith("slider");
    const Vec2 home = board().getGroupPosition(slider->getGroup());
    ASSERT_TRUE(slider->getMoving());

    tapProp("game_refresh.png");
    EXPECT_FALSE(slider->getMoving());
    EXPECT_EQ(slider->getPosition(), home);
    advance(1);
    picture("board-shaken-into-the-hole");
    EXPECT_FALSE(slider->getMoving());
    waitForRest();
}

TEST_F(BoardTouchTest, ADragLetsGoWhenItsBlockIsClearedUnderTheFinger) {
    const Vec2 start = centreOf("slider");
    director().touchBegan(start);
    director().touchMoved(start + Vec2{cell(), 0});
    board().playMagicWand(tileWith("slider")->getGroupId());
    waitForRest();
    // New blocks arrive while the finger is still down, and the old drag must not take hold of one
    // of them.
    board().fillRows(1);

    director().touchMoved(start + Vec2{cell() * 3, 0});
    director().touchEnded(start);
    EXPECT_EQ(boardFault(), "");
    EXPECT_EQ(playScreen().getCurrentStep(), 10);
}

}  // namespace
