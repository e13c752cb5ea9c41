/*
 * Plays a level by touch and checks what the letter keys, the word field and the prop buttons make
 * of it. The fixture starts a mission and lays a fixed board; the tests then tap, drag and advance
 * the clock, and read back the typed word, texts and pictures. Replies of the server and the
 * advertisement are scripted, and some are held back to fix the order of events.
 */
#include "Classes/Node/Play/FieldNode.h"
#include "Classes/Node/Play/KeyboardNode.h"
#include "Classes/Node/Play/PropBubble.h"
#include "Classes/Node/Play/PropsWindow.h"
#include "PlayFixtures.h"
#include "data/Player.h"

using support::Answer;

namespace {

constexpr const char* kPrompt = "GET /prompt";

class ControlsTest : public PlayTest {
protected:
    explicit ControlsTest(bool notch = true) : PlayTest(notch) {
        // Fifty blocks of each colour are far more than a test here clears, so the level is not
        // won while the controls are being tried.
        startMission(R"({"2": {"0": 50, "3": 50}})");
        setBoard(kStormyBoard);
    }

    static void takeAllProps() {
        Player& player = *Player::getPlayer();
        player.hammer = player.magicWand = player.refresh = 0;
        GameScene::updatePropBadge();
    }
};

struct PlainPhoneControlsTest : ControlsTest {
    PlainPhoneControlsTest() : ControlsTest(false) {}
};

TEST_F(ControlsTest, TheFieldTakesTwentyLettersAndTheDeleteKeySpeedsUp) {
    typeWord("abcdefghijklmnopqrs");
    director().touchBegan(find<KeyboardNode>()->getLetterButton('t')->getWorldBounds().center());
    picture("play-typing");
    EXPECT_TRUE(seesPicture("keyboard_indicator_bg.png"));
    typeWord("tu");
    EXPECT_EQ(typedWord(), "abcdefghijklmnopqrst");
    EXPECT_TRUE(sees("No more than 20 letters."));

    const Vec2 key = findPicture("keyboard_delete_normal.png")->getWorldBounds().center();
    director().touchBegan(key);
    advance(0.4f);
    // The key is still held. After 0.55 seconds two of the twenty letters are gone; then one goes
    // every 0.15 seconds down to 15, two at a time down to 11, and then three.
    for (const std::size_t left : {18, 17, 16, 15, 13, 11, 8}) {
        advance(0.15f);
        EXPECT_EQ(typedWord().size(), left);
    }
    director().touchEnded(key);
    advance(1);
    EXPECT_EQ(typedWord().size(), 8u);
}

TEST_F(ControlsTest, TheCursorIsDraggedBetweenTheLetters) {
    FieldNode* field = find<FieldNode>();
    const auto dragCursorTo = [&](float x) {
        const Node* cursor = find<Sprite>([&](const Sprite& sprite) { return sprite.getParent() == field; });
        drag(cursor->getWorldBounds().center(), field->convertToWorldSpace({x, 20}));
    };
    typeWord("plnet");
    // The keys turn pl|net into plax|net, and the delete key takes the x before the cursor, not
    // the last letter of the word.
    dragCursorTo(field->getInsertStartX(2));
    typeWord("ax");
    tapPicture("keyboard_delete_normal.png");
    EXPECT_EQ(typedWord(), "planet");

    // At -30 the cursor stops before the first letter, with nothing to delete, and at 500 after
    // the last. There "a1" is refused whole, without keeping its a, and "S" goes in as a small
    // letter.
    dragCursorTo(-30);
    EXPECT_EQ(field->deleteLetter(), FieldNode::kNothingDeleted);
    dragCursorTo(500);
    EXPECT_FALSE(field->insertWord("a1"));
    EXPECT_TRUE(field->insertWord("S"));
    EXPECT_EQ(typedWord(), "planets");
}

TEST_F(PlainPhoneControlsTest, ThePropsAreInAMenuThatATapElsewhereCloses) {
    picture("play");
    EXPECT_FALSE(seesPicture("game_tip.png"));
    tapPicture("game_menu_arrow.png");
    advance(0.25f);
    picture("play-menu");
    EXPECT_TRUE(seesPicture("game_tip.png"));
    // This tap lands on a letter key, but the open menu uses it up: the menu closes and no letter
    // is typed.
    typeWord("t");
    advance(0.25f);
    EXPECT_FALSE(seesPicture("game_tip.png"));
    EXPECT_EQ(typedWord(), "");
}

TEST_F(ControlsTest, APropThatIsNotOwnedOpensTheShopAndAnEmptyBoardSaysSo) {
    picture("play");
    takeAllProps();
    EXPECT_FALSE(seesPicture("props_badge_number.png"));
    tapProp("game_refresh.png");
    EXPECT_NE(find<PropsWindow>(), nullptr);
    ContainerScene::dismiss();

    setBoard({});
    tapProp("game_hammer.png");
    tapProp("game_tip.png");
    EXPECT_THAT(texts(), testing::IsSupersetOf({"No cude in board", "No word"}));
}

TEST_F(ControlsTest, TheRefreshEmptiesTheWordFieldAndTheShopLeavesIt) {
    typeWord("clu");
    tapProp("game_refresh.png");
    EXPECT_EQ(typedWord(), "");
    waitForRest();

    takeAllProps();
    typeWord("clu");
    tapProp("game_refresh.png");
    EXPECT_NE(find<PropsWindow>(), nullptr);
    EXPECT_EQ(typedWord(), "clu");
}

TEST_F(ControlsTest, ATipIsTypedOnceTheWordAndTheAdvertisementAreBothIn) {
    // The stormy board already has "apple", so the tip passes over it and types "Fruit" in small
    // letters.
    server.reply(kPrompt, R"([{"word": "apple"}, {"word": "Fruit"}])");
    host.setAdAnswer(Answer::Later);
    typeWord("old");
    tapProp("game_tip.png");
    tapProp("game_tip.png");
    advance(2);
    EXPECT_EQ(typedWord(), "old");

    host.answerAd(true);
    advance(0.6f);
    EXPECT_EQ(typedWord(), "fr");
    advance(1);
    EXPECT_EQ(typedWord(), "fruit");
    EXPECT_EQ(server.requests(kPrompt).size(), 1u);
}

TEST_F(ControlsTest, AFailedTipTypesNothingAndCanBeAskedForAgain) {
    // A refused advertisement, a server error, and a reply whose one word is already on the board.
    // Three advertisements are counted below, so no failure blocks the next tap.
    const std::tuple<const char*, int, Answer> kFailures[] = {{R"([{"word": "fruit"}])", 200, Answer::No},
                                                              {"{}", 500, Answer::Yes},
                                                              {R"([{"word": "apple"}])", 200, Answer::Yes}};
    for (const auto& [body, status, ad] : kFailures) {
        server.reply(kPrompt, body, status);
        host.setAdAnswer(ad);
        tapProp("game_tip.png");
        advance(0.5f);
    }
    EXPECT_EQ(typedWord(), "");
    EXPECT_EQ(host.ads().size(), 3u);
    EXPECT_THAT(host.events(), testing::IsSupersetOf({"API: FetchPrompts failed", "API: FetchPrompts unexpected"}));
}

TEST_F(ControlsTest, AnIdlePlayerSeesAPropWobbleUntilTheNextKey) {
    typeWord("a");
    // The idle time runs from the last key and ends at about 30 seconds: 29.8 is just short of it,
    // 30.2 just past.
    advance(29.8f);
    EXPECT_EQ(findPicture("game_magic_wand.png")->getRotation(), 0);
    advance(0.4f);
    EXPECT_LT(findPicture("game_magic_wand.png")->getRotation(), 0);
    typeWord("b");
    EXPECT_EQ(findPicture("game_magic_wand.png")->getRotation(), 0);
}

TEST_F(ControlsTest, TheBubblesFreeWandWaitsForTheTurnToEnd) {
    takeAllProps();
    host.setAdAnswer(Answer::Later);
    waitFor<PropBubble>(31);
    advance(4);
    picture("play-bubble");
    tap(find<PropBubble>());
    EXPECT_EQ(find<PropBubble>(), nullptr);

    scriptMatch("stay");
    submit("clue");
    host.answerAd(true);
    takeSounds();
    waitUntil([&] { return typedWord().empty(); });
    EXPECT_THAT(takeSounds(), testing::ElementsAre("magic_wand.mp3"));
    // Counted once the word field is empty and the wand has sounded, so the drop that follows is
    // the wand's work.
    const int blocks = board().getTileNodesCount();
    waitUntil([&] { return board().getTileNodesCount() < blocks; });
    waitForRest();
}

TEST_F(ControlsTest, TheBubbleDriftsOffByItselfAndDoesNothingOnAnEmptyBoard) {
    playScreen().showPropBubble();
    advance(18);
    EXPECT_EQ(find<PropBubble>(), nullptr);

    playScreen().showPropBubble();
    advance(4);
    // The bubble outlives the blocks here. Its wand finds nothing to clear and must not leave the
    // board locked.
    setBoard({});
    tap(find<PropBubble>());
    step();
    EXPECT_FALSE(board().isLocked());
}

}  // namespace
