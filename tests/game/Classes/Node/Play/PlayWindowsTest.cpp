/*
 * Opens the windows of the play screen over a running survival game and checks what their buttons
 * do to the game, the player's goods, the host and the server. The fixture signs in, runs the play
 * screen and then clears the host's calls; callbacks given to the windows write into one shared
 * list of notes, which shows both how often and in which order they ran. Several tests delay an
 * answer until another window is on top, to show that a window closes itself and not whatever is
 * uppermost.
 */
#include <gmock/gmock.h>

#include "Classes/Node/Challenge/CashRewardNode.h"
#include "Classes/Node/Play/ContinueWindow.h"
#include "Classes/Node/Play/GameCompleteNode.h"
#include "Classes/Node/Play/MissionCompleteNode.h"
#include "Classes/Node/Play/PauseWindow.h"
#include "Classes/Node/Play/PropsWindow.h"
#include "Classes/Scene/GameoverScene.h"
#include "Classes/Scene/LoadingScene.h"
#include "data/Player.h"
#include "driver/Driver.h"

using namespace testing;
using support::Answer, support::Driver;

namespace {

/// The windows open over a survival game, which shows no introduction of its own.
struct PlayWindows : TestWithParam<bool> {
    // The player is signed in before the play screen is made. The calls are cleared after the two
    // seconds it gets to settle, so that the tests see just the events of their own windows.
    PlayWindows() {
        game.signIn();
        playScreen = game.run(GameScene::create(false));
        game.advance(2);
        game.host.clearCalls();
    }

    Callback note(const char* what) {
        return [this, what] { notes.emplace_back(what); };
    }

    /// Taps the button of the row with this price.
    void buyFor(const std::string& price) {
        // The font size narrows the search to the price labels, since the same digits may stand
        // elsewhere on the screen in another size.
        game.tap(game.find<engine::Label>(
            [&](const auto& label) { return label.getString() == price && label.getFontSize() == 20; }));
        game.step();
    }

    float cashPercent() const { return game.find<engine::LoadingBar>()->getPercent(); }

    Driver game{{.notch = GetParam()}};
    GameScene* playScreen;
    std::vector<std::string> notes;
};

/// For the windows whose layout follows the notch.
using PlayWindowsOnAnyPhone = PlayWindows;
// GoogleTest keys a suite by the name written in the macro, so the alias counts as a second suite
// of the same fixture. Tests under the first name run once, without a notch; those under the alias
// run twice, with and without.
INSTANTIATE_TEST_SUITE_P(Notch, PlayWindows, Values(false));
INSTANTIATE_TEST_SUITE_P(Notch, PlayWindowsOnAnyPhone, Bool());

TEST_P(PlayWindows, PauseSwitchesTheSoundRatesRetriesAndQuits) {
    game.open(PauseWindow::create(note("retry")));
    game.picture("pause");
    for (const char* button : {"icon_volume_on.png", "icon_volume_off.png", "icon_feedback.png"})
        game.tapPicture(button);
    game.tapText("Retry");
    EXPECT_THAT(notes, ElementsAre("retry"));
    EXPECT_FALSE(game.find<PauseWindow>());
    EXPECT_THAT(game.host.callsTo("goRate"), SizeIs(1));
    EXPECT_THAT(game.host.contentsOf("game_pause_sound"), ElementsAre("on", "off"));
    // The two placeholders stand for the sound events, whose contents are checked above. Retry
    // reports itself first and the closing of the window after it.
    EXPECT_THAT(game.host.events(), ElementsAre(_, _, "game_pause_rate", "game_pause_retry", "game_pause_close"));

    // Quit has to lead home without a retry callback to call.
    game.open(PauseWindow::create({}));
    game.tapText("Quit");
    game.waitFor<LoadingScene>();
}

TEST_P(PlayWindowsOnAnyPhone, PropsAreSoldOnceToWhoeverCanPay) {
    Player& player = *Player::getPlayer();
    const int hammers = player.hammer;
    const int coins = player.currency;
    game.open(PropsWindow::create(Prop(Prop::Type::Hammer)));
    game.picture("props");
    // The prop's frame stands hidden behind its picture.
    const Node* highlight = game.findPicture("prop_hammer_highlight.png");
    const auto frames = highlight->getParent()->childrenOfType<Sprite>();
    const auto frame =
        std::ranges::find(frames, "prop_bg.png", [](const Sprite* s) { return s->getTexture()->getName(); });
    // The iterator is dereferenced below, so a missing frame has to end the test here.
    ASSERT_NE(frame, frames.end());
    EXPECT_FALSE((*frame)->isVisible());
    EXPECT_EQ((*frame)->getContentSize(), Size(80, 80));
    EXPECT_EQ((*frame)->getPosition(), highlight->getPosition());
    buyFor("300");
    game.waitForText("Not enough currency");
    // A sale that the server refuses leaves the window open, so that the player can try again.
    game.server.reply("POST /prop", "{}", 500);
    buyFor("200");
    EXPECT_TRUE(game.find<PropsWindow>());

    // The sale ends when another window is on top, and must leave that one open.
    game.restoreRoute("POST /prop");
    game.server.hold("POST /prop");
    // The second tap comes while the first sale is still held. Both taps together must bring one
    // sale: two hammers more and 200 coins less.
    for (int i = 0; i < 2; ++i) buyFor("200");
    game.open(PauseWindow::create({}));
    game.server.release("POST /prop");
    game.step(2);
    EXPECT_TRUE(game.find<PauseWindow>());
    game.tapPicture("window_close.png");

    EXPECT_FALSE(game.find<Window>());
    // Two events stand against one completed sale, so an event does not prove a purchase.
    EXPECT_THAT(game.host.contentsOf("game_tool_hammer_buy"), ElementsAre("count:2", "count:2"));
    EXPECT_EQ(player.hammer, hammers + 2);
    // Without a notch the menu has to be unfolded before the counts can be read.
    if (!hasNotch()) game.tapPicture("game_menu_arrow.png");
    game.advance(0.5f);
    EXPECT_TRUE(game.sees(std::to_string(hammers + 2)) && game.sees(std::to_string(coins - 200)));
}

TEST_P(PlayWindowsOnAnyPhone, ContinueGoesOnOnlyForAWatchedAdvertisement) {
    game.open(ContinueWindow::create(1234, note("continue"), note("new game")));
    game.advance(0.5f);
    game.picture("continue");
    EXPECT_TRUE(game.sees("1234"));
    game.host.setAdAnswer(Answer::Later);
    // The second tap comes while the advertisement is still unanswered; it must not earn a second
    // "continue" below.
    for (int i = 0; i < 2; ++i) game.tapText("GO ON");
    game.waitForText("Wait a moment");
    EXPECT_THAT(notes, IsEmpty());

    game.open(PauseWindow::create({}));
    game.host.answerAd(true);
    game.step();
    EXPECT_THAT(notes, ElementsAre("continue"));
    EXPECT_TRUE(game.find<PauseWindow>());
    // Closing the pause window leaves no window at all, which shows that the continue window had
    // closed beneath it.
    game.tapPicture("window_close.png");
    EXPECT_FALSE(game.find<Window>());
}

TEST_P(PlayWindowsOnAnyPhone, ContinueIsDeclinedAfterItsCountdownAndGameOverTriesAgain) {
    const auto* window = game.open(ContinueWindow::create(0, note("continue"), note("new game")));
    game.host.setAdAnswer(Answer::Later);
    game.tapText("GO ON");
    for (const char* count : {"3", "2", "1"}) {
        // The digit must belong to this window, as the play screen behind may show the same
        // number. Tapping it must neither stop nor shorten the countdown, which goes from 3 to 1
        // in steps of a second.
        ASSERT_TRUE(game.findText(count)->isDescendantOf(window));
        game.tapText(count);
        game.advance(1);
    }
    game.tapText("NO THANKS");
    game.waitFor<GameoverScene>();
    // The advertisement ends when the game is already over. Its answer comes too late to continue,
    // so the notes hold just "new game" at the end.
    game.host.answerAd(true);
    game.step();
    game.picture("game-over");
    EXPECT_TRUE(game.seesPicture("struct_top.png"));

    game.tapText("TRY AGAIN");
    // The addresses are compared because trying again returns to the same play screen, not to a
    // new one.
    EXPECT_EQ(&game.scene(), playScreen);
    EXPECT_THAT(notes, ElementsAre("new game"));
    EXPECT_FALSE(game.find<Window>());
}

TEST_P(PlayWindows, GameOverReleasesThePlayScreenOnTheWayHome) {
    const auto heldByPlayScreen = std::make_shared<int>();
    // The pending action holds a second reference for as long as the play screen lives. The count
    // falls back to 1 when the screen and its actions are destroyed, so a leaked screen would
    // leave it at 2.
    playScreen->runAction(after(100, [heldByPlayScreen] {}));
    game.director().pushScene(GameoverScene::create(0, {}, GameScene::Mode::Mission));
    game.step();
    EXPECT_FALSE(game.seesPicture("struct_top.png"));
    game.tapPicture("challenge_nav_back.png");
    game.waitFor<LoadingScene>();
    EXPECT_EQ(heldByPlayScreen.use_count(), 1);
}

TEST_P(PlayWindows, LevelCompleteFillsItsBarAndShowsAnInterstitialAfterLateEvenLevels) {
    struct Case {
        int level;
        float before, after;
        std::size_t ads;
    };
    // The bar moves by 20 a level and starts over every five: level 12 goes from 20 to 40, while
    // level 10 fills up from 80 and ends at 0. The calls are not cleared between the cases, so the
    // advertisement of level 12 is the first of the whole run; level 10 is even as well but shows
    // none.
    for (const auto& [level, before, after, ads] :
         {Case{1, 0, 20, 0}, {10, 80, 0, 0}, {11, 0, 20, 0}, {12, 20, 40, 1}}) {
        SCOPED_TRACE(level);
        game.open(GameCompleteNode::create(level, 30, 0, note("next")));
        EXPECT_EQ(cashPercent(), before);
        // NEXT is held back until the bar has moved, so waiting for it also waits for the final
        // percentage.
        EXPECT_FALSE(game.sees("NEXT"));
        game.waitForText("NEXT");
        EXPECT_EQ(cashPercent(), after);
        game.tapText("NEXT");
        EXPECT_FALSE(game.find<GameCompleteNode>());
        EXPECT_THAT(game.host.ads(), SizeIs(ads));
    }
    EXPECT_THAT(notes, SizeIs(4));
}

TEST_P(PlayWindowsOnAnyPhone, LevelCompleteShowsItsDollarsAndLeadsHome) {
    game.open(GameCompleteNode::create(5, 30, 1.5f, note("next")));
    // The cash reward comes up over the completed level and has to be closed before the level's
    // own buttons can be used.
    game.waitFor<CashRewardNode>()->closeButtonDidTap();
    game.step();
    game.picture("level-complete");
    // With dollars to pay out the full bar stays at 100, whereas level 10 above, which pays none,
    // ends at 0.
    EXPECT_EQ(cashPercent(), 100);
    EXPECT_THAT(game.texts(), IsSupersetOf({"Level 5", "x30", "NEXT"}));
    game.tapPicture("challenge_nav_back.png");
    game.waitFor<LoadingScene>();
    EXPECT_THAT(notes, IsEmpty());
}

TEST_P(PlayWindows, MissionCompleteCollectsAndCloses) {
    game.open(MissionCompleteNode::create(12, 30, note("collect")));
    game.picture("mission-complete");
    EXPECT_THAT(game.texts(), IsSupersetOf({"Level 12 Completed", "x30"}));
    game.tapText("COLLECT");
    EXPECT_THAT(notes, ElementsAre("collect"));
    EXPECT_FALSE(game.find<MissionCompleteNode>());
}

}  // namespace
