#include <algorithm>

#include "PlayFixtures.h"
#include "data/Config.h"
#include "data/Store.h"

namespace {

class BoardLinesTest : public PlayTest {
protected:
    BoardLinesTest() { startSurvival(); }

    static long tilesShowing(Level::Reward reward) {
        return std::ranges::count(board().tiles(), reward, &TileNode::getReward);
    }
};

TEST_F(BoardLinesTest, ALevelRewardComesEveryFifthFillOnceALevelAndThenOneTimeInThree) {
    constexpr auto kReward = Level::Reward::Hammer;
    constexpr int kFills = 500;
    const int level = playScreen().getCurrentLevel();
    Config::getConfig()->levels = {Level(level, 0, 0, kReward)};
    Store::getStore()->setLastRewardLevel(level - 1);

    std::vector<int> rewarded;
    for (int fill = 1; fill <= kFills; ++fill) {
        if (board().getCurrentLines() >= kBoardRows - 1) board().removeAll();
        const long before = tilesShowing(kReward);
        board().fillRows(1);
        const long added = tilesShowing(kReward) - before;
        ASSERT_LE(added, 1) << "fill " << fill;
        if (added == 1) rewarded.push_back(fill);
    }

    // A gift block that lands on the first turn puts the level's reward off by one turn.
    ASSERT_FALSE(rewarded.empty());
    EXPECT_LE(rewarded.front(), 10);
    EXPECT_EQ(Store::getStore()->getLastRewardLevel(), level);
    for (const int fill : rewarded) EXPECT_EQ(fill % 5, rewarded.front() % 5) << "fill " << fill;
    const int turnsAfterTheFirst = (kFills - rewarded.front()) / 5;
    const int repeats = static_cast<int>(rewarded.size()) - 1;
    EXPECT_GT(repeats, turnsAfterTheFirst / 6);
    EXPECT_LT(repeats, turnsAfterTheFirst / 2);
}

}  // namespace
