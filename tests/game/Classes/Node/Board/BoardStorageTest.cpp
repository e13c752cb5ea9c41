/*
 * Saves a survival game, brings it back on a new play screen, and checks that it returns complete
 * or not at all. The constructor prepares a save with a reward, a score and a step count, and
 * resume() reads it back.
 */
#include "PlayFixtures.h"
#include "data/Store.h"

namespace {

class BoardStorageTest : public PlayTest {
protected:
    BoardStorageTest() {
        startSurvival();
        setBoard(kStormyBoard);
        tileWith("river")->showTileReawrd(Level::Reward::Coins);
        playScreen().setGameStateScore(350);
        playScreen().setGameStateStep(4);
        board().drop();
    }

    void resume() {
        run(GameScene::create(true));
        advance(0.1f);
        waitForRest();
    }

    // A reference to the live store, so assigning to it replaces what the next resume() reads.
    Store& store = *Store::getStore();
};

TEST_F(BoardStorageTest, ASavedGameComesBackAndIsUsedUp) {
    const auto cells = qx::Board::encodeTilesData();
    // A fresh Store shows that the game comes back from what was persisted, not from memory.
    store = Store();
    resume();
    picture("survival");
    EXPECT_EQ(qx::Board::encodeTilesData(), cells);
    EXPECT_THAT(board().getAllWords(), testing::ElementsAre("apple", "stay", "keep"));
    EXPECT_EQ(board().tileNodeWithGroupId(4)->getReward(), Level::Reward::Coins);
    EXPECT_EQ(playScreen().getCurrentScore(), 350);
    EXPECT_EQ(playScreen().getCurrentStep(), 4);
    EXPECT_FALSE(store.hasGameState);
}

TEST_F(BoardStorageTest, ASavedGameWhosePartsDisagreeIsRefusedAsAWhole) {
    const Store saved = store;
    const Callback kDamages[] = {
        [&] { store.tilesData.pop_back(); },
        [&] { store.groupsData.clear(); },
        [&] { store.groupIdIndexsMap.erase(0); },
        [&] {
            store.groupIdIndexsMap[0] = {16, 17};
        },
        [&] {
            store.groupIdIndexsMap[0] = {0, 1, 2};
        },
        [&] { store.groupIdIndexsMap[40] = {70}; },
        [&] { store.groupIdRewardMap[0] = static_cast<Level::Reward>(99); },
    };
    for (const Callback& damage : kDamages) {
        // Restores the intact save first, so that each round tests one damage alone.
        store = saved;
        damage();
        resume();
        // Zero instead of 350 shows that even the undamaged parts were refused.
        EXPECT_EQ(playScreen().getCurrentScore(), 0) << "damage " << &damage - kDamages;
        EXPECT_EQ(tileWith("keep"), nullptr);
        EXPECT_FALSE(board().isEmptyTileNodes());
    }
}

}  // namespace
