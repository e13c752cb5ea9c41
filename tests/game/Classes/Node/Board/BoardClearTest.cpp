/*
 * Plays turns and props on a real board inside the play screen and checks how blocks are cleared,
 * when the board unlocks, and what is scored, spent and granted. Unless a test sets its own
 * blocks, it works on kStormyBoard in a survival game. The seconds given to advance() pick the
 * stage of an animation that a test looks at. Results are mostly read after waitForRest(), because
 * the lock outlasts the removal of the blocks.
 */
#include "Classes/Node/Board/lightningNode.h"
#include "Classes/Node/Reward/GiftRewardWindow.h"
#include "Classes/Node/Reward/GiftWindow.h"
#include "PlayFixtures.h"
#include "data/Config.h"
#include "data/Player.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

namespace {

class BoardClearTest : public PlayTest {
protected:
    BoardClearTest() {
        startSurvival();
        setBoard(kStormyBoard);
        Player::getPlayer()->bestLevel = 1;
        // Drains the sounds made so far, so that a later takeSounds() returns just what the test
        // itself caused.
        takeSounds();
    }

    // Dividing by the configured points per cube keeps the expected numbers valid when that
    // setting changes.
    static int cellsScored() { return playScreen().getCurrentScore() / Config::getConfig()->cubeScore; }
    // Zero stands both for a board without a lightning node and for a node that has no bolts left.
    std::size_t bolts() const { return find<lightningNode>() ? find<lightningNode>()->getBoltCount() : 0; }

    // The first tap arms the prop and the second picks its target, so the order matters.
    void hammer(const Node* tile) {
        tapProp("game_hammer.png");
        tap(tile);
    }
};

TEST_F(BoardClearTest, AMatchSearchesBlinksStrikesBurstsAndOnlyThenUnlocks) {
    scriptMatch("apple");
    submit("fruit");
    // The waits add up: the search is seen at 1.9 seconds, the lightning at 3.2 and the burst at
    // 3.7.
    advance(1.9f);
    picture("board-search");
    EXPECT_TRUE(seesPicture("highlight_mask.png"));

    advance(1.3f);
    picture("board-lightning");
    EXPECT_EQ(bolts(), 4u);
    // The bolts are already striking, yet no block has gone: removal belongs to the burst.
    EXPECT_EQ(board().getTileNodesCount(), 7);

    advance(0.5f);
    picture("board-burst");
    EXPECT_EQ(bolts(), 0u);
    EXPECT_THAT(board().getAllWords(), ElementsAre("stay", "keep"));
    EXPECT_THAT(texts(), IsSupersetOf({"100", "150", "50"}));
    // The cleared words are gone by now, but the lock must hold until the rest of the turn has
    // played.
    EXPECT_TRUE(board().isLocked());

    waitForRest();
    EXPECT_EQ(cellsScored(), 10);
    EXPECT_FALSE(seesPicture("highlight_mask.png"));
}

TEST_F(BoardClearTest, TheHighlightLandsInTheSameFrameOnceNoWaitIsLeft) {
    bool landed = false;
    // No time is advanced before the check, so the callback has to run inside this call.
    board().stopMatchAnimation(tileWith("apple")->getGroupId(), [&] { landed = true; });
    EXPECT_TRUE(landed) << "on a board that never searched";

    board().playMatchAnimation();
    advance(2);
    const Node* highlight = findPicture("highlight_mask.png");
    ASSERT_NE(highlight, nullptr);
    // Picks the block the highlight is not on. Otherwise the position check below would pass even
    // if the highlight did not move.
    const TileNode* target =
        tileWith("apple")->getPosition() == highlight->getPosition() ? tileWith("stay") : tileWith("apple");
    board().stopMatchAnimation(target->getGroupId(), [] {});
    EXPECT_EQ(highlight->getPosition(), target->getPosition());
    board().unmatch();
}

TEST_F(BoardClearTest, TheHammerTakesTheBlockUnderTheLiftedFingerAlone) {
    tapProp("game_hammer.png");
    director().touchBegan(centreOf("apple"));
    // The finger goes down on one block and is lifted over another. The light follows it, and the
    // block under the lifted finger is the one taken.
    director().touchMoved(centreOf("stay"));
    picture("board-hammer-aim");
    EXPECT_FALSE(tileWith("apple")->getLight());
    EXPECT_TRUE(tileWith("stay")->getLight());
    director().touchEnded(centreOf("stay"));
    advance(0.35f);
    picture("board-hammer");

    waitForRest();
    EXPECT_THAT(board().getAllWords(), ElementsAre("apple", "river", "keep"));
    // A row has 8 cells counted from 0 at the bottom, so 6 and 7 are the last two cells of the
    // bottom row.
    EXPECT_THAT(tileWith("keep")->getGroup().tiles, ElementsAre(6, 7));
    EXPECT_THAT(takeSounds(), ElementsAre("click.mp3", "boom.mp3"));
    EXPECT_EQ(Player::getPlayer()->hammer, 1);
}

TEST_F(BoardClearTest, TheHammerSetsOffLightningAndATapBesideTheBoardPutsItAway) {
    tapProp("game_hammer.png");
    // This tap lands beside the board and disarms the hammer, so the tap on "stay" sends no prop
    // request.
    tapPicture("pause.png");
    tap(centreOf("stay"));
    EXPECT_THAT(server.requests("PUT /prop"), testing::IsEmpty());
    EXPECT_FALSE(board().isLocked());

    hammer(findPicture("lightning_green.png"));
    waitForRest();
    EXPECT_THAT(board().getAllWords(), ElementsAre("stay", "keep"));
}

TEST_F(BoardClearTest, TheWandTakesAColourWithItsChainsAndHoldsTheLockThroughout) {
    board().playMagicWand(tileWith("apple")->getGroupId());
    // Asked for while the first wand is still at work, this second one must have no effect: "stay"
    // is among the words left at the end.
    board().playMagicWand(tileWith("stay")->getGroupId());
    advance(0.45f);
    picture("board-wand");
    advance(1.25f);
    picture("board-wand-star");
    // The board is still locked 1.7 seconds into the wand, so the submitted word must not be
    // taken.
    submit("clue");
    EXPECT_EQ(typedWord(), "");

    waitForRest();
    EXPECT_THAT(board().getAllWords(), ElementsAre("stay", "keep"));
    EXPECT_EQ(cellsScored(), 10);
    EXPECT_EQ(Player::getPlayer()->magicWand, 1);
}

TEST_F(BoardClearTest, ThePaidWandAndTheRefreshAreSpent) {
    tapProp("game_refresh.png");
    advance(0.3f);
    // The pointer is kept for the checks 0.3 seconds into the refresh: the block has its full
    // group width and its right edge lies on the edge of the screen.
    const TileNode* swept = tileWith("keep");
    EXPECT_NEAR(swept->getBoundingBox().size.width, board().getExpandGroupSize(swept->getGroup()).width, 0.01);
    EXPECT_NEAR(swept->getWorldBounds().right(), visibleSize().width, 0.01);
    advance(0.6f);
    picture("board-refresh");
    waitForRest();
    EXPECT_THAT(takeSounds(), Contains("refresh.mp3"));
    EXPECT_EQ(tileWith("keep"), nullptr);
    // The refresh replaces the blocks without scoring them, and the new board may start with one
    // line or two.
    EXPECT_THAT(board().getCurrentLines(), testing::AnyOf(1, 2));
    EXPECT_EQ(cellsScored(), 0);

    tapProp("game_magic_wand.png");
    waitForRest();
    // The refilled board is not scripted, so the test can ask only for some score, not for an
    // exact number.
    EXPECT_GT(cellsScored(), 0);
    EXPECT_EQ(Player::getPlayer()->refresh + Player::getPlayer()->magicWand, 0);
}

TEST_F(BoardClearTest, ARefusedPropChangesNothingAndUnlocks) {
    server.reply("PUT /prop", "{}", 500);
    server.reply("POST /prop", "{}", 500);
    for (const std::string prop : {"game_hammer.png", "game_magic_wand.png", "game_refresh.png"}) {
        // The hammer needs a block to strike, while the other two props act from their button
        // alone.
        prop == "game_hammer.png" ? hammer(tileWith("stay")) : tapProp(prop);
        waitForRest();
        EXPECT_TRUE(sees("Ooooooops!!!")) << prop;
        EXPECT_EQ(board().getTileNodesCount(), 7);
        EXPECT_FALSE(tileWith("stay")->getLight());
        advance(1);
    }
}

TEST_F(BoardClearTest, ABoardWithoutWordsIsBlownUpAndRefilledBeforeTheTurnsLineRises) {
    std::vector<Block> plain = towerOf(kBoardRows - 1);
    for (Block& block : plain) block.word.clear();
    // Just one word is left on the board, so matching it leaves nothing to match and sets off the
    // blow-up.
    plain.back().word = "last";
    setBoard(plain);
    scriptMatch("last");
    submit("clue");
    // Stops at the first frame in which the typed word is cleared or the lock opens, and checks
    // the board for faults before each step. The score and the refill must both be complete at
    // that frame.
    while (board().isLocked() && typedWord() == "clue") {
        ASSERT_EQ(boardFault(), "");
        step();
    }
    EXPECT_EQ(cellsScored(), 64);
    EXPECT_EQ(typedWord(), "");
    EXPECT_FALSE(board().isEmptyTileNodes());
    waitForRest();
}

TEST_F(BoardClearTest, AFillNeverPushesABlockOffTheTop) {
    setBoard(towerOf(kBoardRows - 1));
    // With kBoardRows - 1 lines in place there is room for one more, so two of the three requested
    // rows must be left out.
    board().fillRows(3);
    EXPECT_EQ(board().getCurrentLines(), kBoardRows);
    EXPECT_EQ(boardFault(), "");
}

TEST_F(BoardClearTest, ANewGameAbandonsWhateverWasUnderWay) {
    scriptMatch("apple");
    const Callback kOperations[] = {[&] { submit("clue"); }, [&] { board().playMagicWand(0); },
                                    [&] { board().useRefresh(); }, [&] { board().hammerGroup(1, {}); }};
    server.reply("PUT /prop", "{}");
    for (const Callback& operation : kOperations) {
        // The moments range from the very start of an operation to 3.7 seconds, when a match is
        // already bursting its blocks.
        for (const float seconds : {0.f, 0.8f, 1.7f, 2.2f, 3.3f, 3.7f}) {
            setBoard(kStormyBoard);
            operation();
            advance(seconds);
            playScreen().gamestart();
            waitForRest();
            const auto words = board().getAllWords();
            // Gives steps left over from the abandoned operation time to fire. If one did, the
            // words would differ from those noted before the wait.
            advance(5);
            ASSERT_EQ(board().getAllWords(), words) << "operation " << &operation - kOperations << " after " << seconds;
            ASSERT_EQ(boardFault(), "");
            ASSERT_EQ(bolts(), 0u);
            ASSERT_FALSE(board().isLocked());
        }
    }
}

TEST_F(BoardClearTest, RewardsAreGrantedAtOnceOrOfferedInAWindow) {
    using enum Level::Reward;
    const auto collect = [&](std::vector<Level::Reward> rewards) {
        setBoard({{0, 0, 2, kGreen, "apple"}, {0, 2, 1, kGreen}, {0, 3, 1, kGreen}, {0, 6, 2, kPink, "stay"}});
        // Group ids follow the order of the blocks from 0, so i + 1 skips "apple" and puts the
        // rewards on the two plain green blocks beside it, which are cleared with it.
        for (int i = 0; i < std::ssize(rewards); ++i) board().tileNodeWithGroupId(i + 1)->showTileReawrd(rewards[i]);
        playTurnMatching("apple");
        step();
    };
    collect({Hammer});
    EXPECT_EQ(Player::getPlayer()->hammer, 3);
    EXPECT_TRUE(sees("3"));

    collect({GiftBox});
    EXPECT_NE(find<GiftRewardWindow>(), nullptr);
    ContainerScene::dismiss();
    collect({GiftBox, Coins});
    EXPECT_NE(find<GiftWindow>(), nullptr);
    EXPECT_EQ(server.requests("POST /cube/reward").size(), 1u);
}

TEST_F(BoardClearTest, TheFirstPlainBlockAfterTwoWordsCarriesTheOneGift) {
    board().removeAll();
    // The board gets nothing but ids below, so it has to find the groups added through this
    // separate object in state that the two share.
    qx::Board model;
    std::vector<int> ids;
    // The words need not be adjacent. Group 1 has one word before it and gets nothing, group 3 has
    // two and takes the gift, and group 6 comes too late because the gift is already placed.
    for (const int isWord : {1, 0, 1, 0, 1, 1, 0}) {
        const int at = static_cast<int>(ids.size()) * 2;
        ids.push_back(
            model.addTilesGroup(at, at + 2, kPink, isWord ? qx::Group::Type::Word : qx::Group::Type::Plain)->groupId);
    }
    board().createTilesWithGroupIds(ids);
    for (const TileNode* tile : board().tiles())
        EXPECT_EQ(tile->getReward() == Level::Reward::GiftBox, tile->getGroupId() == 3);
}

}  // namespace
