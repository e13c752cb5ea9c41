#include <algorithm>

#include "PlayFixtures.h"
#include "data/Config.h"
#include "data/Store.h"

using testing::IsEmpty;

namespace {

constexpr auto kReward = Level::Reward::Hammer;

class BoardLinesTest : public PlayTest {
protected:
    BoardLinesTest() { startSurvival(); }

    static long tilesShowing(Level::Reward reward) {
        return std::ranges::count(board().tiles(), reward, &TileNode::getReward);
    }

    /// Brings back a saved game on a new play screen, whose board has made no fill yet: its next fill is its first.
    /// No level offers a reward until the test gives one.
    void resumeOnAnUnfilledBoard() {
        Config::getConfig()->levels.clear();
        setBoard(kStormyBoard);
        board().drop();
        run(GameScene::create(true));
        advance(0.1f);
        waitForRest();
        if (!tileWith("apple")) fail("The saved game did not come back");
    }

    /// Gives the level the reward, not yet handed out.
    static void offerTheLevelsReward(int level) {
        Config::getConfig()->levels = {Level(level, 0, 0, kReward)};
        Store::getStore()->setLastRewardLevel(level - 1);
    }
};

TEST_F(BoardLinesTest, ALevelRewardComesEveryFifthFillOnceALevelAndThenOneTimeInThree) {
    constexpr int kFills = 500;
    resumeOnAnUnfilledBoard();
    const int level = playScreen().getCurrentLevel();
    offerTheLevelsReward(level);

    std::vector<int> rewarded;
    std::vector<int> outOfTurn;
    int firstTurn = 0;
    for (int fill = 1; fill <= kFills; ++fill) {
        if (board().getCurrentLines() >= kBoardRows - 1) board().removeAll();
        const std::size_t tiles = board().tiles().size();
        const long gifts = tilesShowing(Level::Reward::GiftBox);
        const long before = tilesShowing(kReward);
        board().fillRows(1);
        const long added = tilesShowing(kReward) - before;
        ASSERT_LE(added, 1) << "fill " << fill;

        // The 4th, 9th, 14th ... fill, unless it placed the board's gift or no block at all.
        const bool turn =
            fill % 5 == 4 && tilesShowing(Level::Reward::GiftBox) == gifts && board().tiles().size() > tiles;
        if (turn && firstTurn == 0) firstTurn = fill;
        if (added == 0) continue;
        rewarded.push_back(fill);
        if (!turn) outOfTurn.push_back(fill);
    }

    EXPECT_THAT(outOfTurn, IsEmpty());
    ASSERT_NE(firstTurn, 0);
    ASSERT_FALSE(rewarded.empty());
    EXPECT_EQ(rewarded.front(), firstTurn);
    EXPECT_EQ(Store::getStore()->getLastRewardLevel(), level);
    const int turnsAfterTheFirst = (kFills - rewarded.front()) / 5;
    const int repeats = static_cast<int>(rewarded.size()) - 1;
    EXPECT_GT(repeats, turnsAfterTheFirst / 6);
    EXPECT_LT(repeats, turnsAfterTheFirst / 2);
}

TEST_F(BoardLinesTest, AFillThatPlacesTheBoardsGiftBringsNoLevelReward) {
    resumeOnAnUnfilledBoard();
    const int level = playScreen().getCurrentLevel();
    for (int fill = 1; fill <= 4; ++fill) board().fillRows(1);
    offerTheLevelsReward(level);
    board().removeAll();
    board().resetMission();

    // On the level reward's turn, two words and then a plain block, which takes the gift.
    qx::Board model;
    std::vector<int> ids;
    for (const auto type : {qx::Group::Type::Word, qx::Group::Type::Word, qx::Group::Type::Plain}) {
        const int at = static_cast<int>(ids.size()) * 2;
        ids.push_back(model.addTilesGroup(at, at + 2, kPink, type)->groupId);
    }
    board().createTilesWithGroupIds(ids);
    EXPECT_EQ(board().tileNodeWithGroupId(ids.back())->getReward(), Level::Reward::GiftBox);
    EXPECT_EQ(tilesShowing(kReward), 0);
    EXPECT_EQ(Store::getStore()->getLastRewardLevel(), level - 1);

    // The same turn without a gift brings the reward.
    board().createTilesWithGroupIds({model.addTilesGroup(8, 10, kGreen, qx::Group::Type::Word)->groupId});
    EXPECT_EQ(tilesShowing(kReward), 1);
    EXPECT_EQ(Store::getStore()->getLastRewardLevel(), level);
}

}  // namespace
