/*
 * Leads a beginner through one scripted turn on a prepared board. The variable nextGuideStep_
 * names the step that the next call of changeGuideTipFlow will show, so the order of those calls
 * is the script. The turn starts at once or, if the mission intro is open, when its OK button is
 * tapped. The guided word then clears the target group, and noobEnd removes the guide and hands
 * over to nextMission.
 */
#include "Classes/Node/Board/BoardNode.h"
#include "Classes/Node/Play/AttributeText.h"
#include "Classes/Node/Play/FieldNode.h"
#include "Classes/Node/Play/KeyboardNode.h"
#include "Classes/Node/Play/MissionIntro.h"
#include "Classes/Node/Play/MissionNode.h"
#include "Classes/Scene/GameScene.h"
#include "Classes/Scene/PlayLayers.h"
#include "data/Store.h"
#include "server/AppEvent.h"

namespace {

// The player types this word to clear the group that holds the target word. The text of the Typing
// step spells it out again, so the two must change together.
constexpr const char* kGuidedWord = "planet";
constexpr const char* kTargetWord = "earth";

}  // namespace

void GameScene::noobStart() {
    AppEvent::report("noob_start");
    nextGuideStep_ = GuideStep::Intro;
    // Comes first because the mask below depends on the goals that it sets.
    startMission();
    belowBoardNode();

    // Without goals the guide cannot win the level, so the pause button must stay within reach.
    if (missionNode_ && !missionNode_->getTargets().empty()) {
        guideMask_ = place(kv::Mask::create(kClear), this,
                           {.size = visibleSize(), .at = visibleOrigin(), .z = play_z::kGuideMask});
    }
    guideText_ = place(make<AttributeText>(), boardNode_, {.z = board_z::kGuideText});
    guideText_->setAlignment(engine::TextAlign::Center);
    fillParent(guideText_);
    // Uses up the Intro step, which fades the still empty text; the next call shows Typing.
    changeGuideTipFlow();
    fillNoobTiles();
    if (!missionIntro_ || !missionIntro_->isVisible()) startGuidedTurn();
}

void GameScene::fillNoobTiles() {
    boardNode_->fillNoobTiles();
}

void GameScene::startGuidedTurn() {
    boardNode_->playGuideDB(kTargetWord);
    boardNode_->playGuideFlow(1);
    boardNode_->noobFocus();
    aboveBoardNode();
}

void GameScene::changeGuideTipFlow() {
    if (!guideText_) return;
    // Switches on the present step while storing the one after it: a call at Intro (7) leaves
    // Typing (8).
    switch (std::exchange(nextGuideStep_, static_cast<GuideStep>(static_cast<int>(nextGuideStep_) + 1))) {
        case GuideStep::Intro:
            guideText_->runAction(fadeOut(0.35f));
            break;
        case GuideStep::Typing:
            inputRow_->setLocalZOrder(play_z::kGuidedInputRow);
            fieldNode_->deleteAll();
            keyboardNode_->startNoobGuide(kGuidedWord);
            swapGuideText("Type something related to\none of the words in target blocks\nsuch as...planet", {});
            break;
        case GuideStep::Guessing:
            showGuideText("Now Let's see if AI can\nunderstand your ideas.");
            break;
        case GuideStep::Praise:
            swapGuideText("Great! The AI know what\nyou're thinking",
                          [this] { runAction(after(2, [this] { noobEnd(); })); });
            break;
        case GuideStep::Ending:
            break;
    }
}

void GameScene::showGuideText(const char* text) {
    guideText_->removeAllElements();
    guideText_->pushBackElement({.text = text, .font = kNumberFont, .size = 17});
    // The text may have been faded out by an earlier step.
    guideText_->setOpacity(255);
}

/// The old text dips, then flies up and fades.
void GameScene::swapGuideText(const char* text, Callback then) {
    // The move in zero time puts the node back in the middle while it is invisible, before the new
    // text appears.
    guideText_->runAction(
        sequence(moveBy(0.05f, {0, -10}), spawn(moveBy(0.25f, {0, boardNode_->height() * 0.4f}), fadeOut(0.25f)),
                 moveTo(0, boardNode_->middle()), call([this, text] { showGuideText(text); }), call(std::move(then))));
}

/// Any other word, or a word at any other time, changes nothing.
void GameScene::submitGuidedWord() {
    // Guessing as the next step means that the Typing text has already been asked for.
    if (nextGuideStep_ != GuideStep::Guessing || fieldNode_->getWord() != kGuidedWord) return;
    submitting_ = true;
    boardNode_->playMatchAnimation();
    changeGuideTipFlow();
    inputRow_->setLocalZOrder(play_z::kControls);
    boardNode_->getNoobBg()->setVisible(false);
    runAction(after(2, [this] {
        // The word is cleared and the turn released once the group is gone; the step that follows
        // is Praise.
        boardNode_->clearMatchGroup(boardNode_->findGroupIdByWord(kTargetWord), [this] {
            fieldNode_->deleteAll();
            submitting_ = false;
            boardNode_->dropImpl(false);
            changeGuideTipFlow();
        });
    }));
}

void GameScene::noobEnd() {
    AppEvent::report("noob_end");
    aboveBoardNode();
    inputRow_->setLocalZOrder(play_z::kControls);
    discard(guideMask_);
    discard(guideText_);
    // Stored before the next level opens, since missionOkButtonDidTap would otherwise start the
    // guided turn again.
    Store::getStore()->setNoobGuideComplete();
    nextMission();
}
