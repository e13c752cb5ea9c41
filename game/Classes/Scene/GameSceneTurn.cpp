/*
 * Runs a turn from the tap on OK to the new line of tiles. The server compares the word with those
 * on the board, and matchDidAnswer turns its reply into a cleared group, a miss or an error. A hit
 * and a miss both reach endTurn after their animations, while an error or a match without a group
 * hands the turn back with no new line. submitting_ blocks further taps meanwhile, so each of
 * these paths has to clear it.
 */
#include <nlohmann/json.hpp>

#include "Classes/Node/Board/BoardNode.h"
#include "Classes/Node/Play/FieldNode.h"
#include "Classes/Scene/GameScene.h"
#include "data/Json.h"
#include "data/Store.h"
#include "server/AppEvent.h"
#include "server/Server.h"
#include "uikit/Alert.h"

void GameScene::okButtonDidTap() {
    playSound("click.mp3");
    const std::string word = fieldNode_->getWord();
    if (word.empty()) {
        kv::Alert::alert("Now try entering one word", this);
        return;
    }
    // The finger may have come down before the board was locked.
    if (submitting_ || boardNode_->isLocked() || outcome_ != Outcome::Open) return;
    // Guided words branch off before submitting_ is set, so this method sends no request for them.
    if (Store::getStore()->isNoob()) return submitGuidedWord();

    submitting_ = true;
    AppEvent::report("game_enter_ok");
    boardNode_->playMatchAnimation();
    Server::getServer()->matchWords(
        word, boardNode_->getAllWords(),
        inThisGame([this, word](bool ok, const std::string& match, const std::string& error) {
            matchDidAnswer(word, ok, match, error);
        }));
    updateHelp();
}

void GameScene::matchDidAnswer(const std::string& word, bool ok, const std::string& match, const std::string& error) {
    // A good reply with an empty match is a miss and costs a line. A failed request costs nothing,
    // and its own error text is preferred to the general one.
    if (ok) return match.empty() ? miss() : clearMatch(word, match);
    submitting_ = false;
    boardNode_->unmatch();
    showIndicator(error.empty() ? kFailureText : error);
}

void GameScene::clearMatch(const std::string& word, const std::string& match) {
    AppEvent::report("game_enter_ok", dumpJson({{"match", match}, {"word", word}}));
    const int id = boardNode_->findGroupIdByWord(match);
    if (id == qx::kNoGroup) {
        submitting_ = false;
        boardNode_->unmatch();
        kv::Alert::alert("Ooooooops", this);
        return;
    }
    showIndicator("He guessed \"" + match + "\"");
    boardNode_->clearMatchGroup(id, [this] {
        fieldNode_->deleteAll();
        endTurn();
    });
}

void GameScene::miss() {
    AppEvent::report("game_enter_ok", "-1");
    boardNode_->setUserInterfaceEnabled(false);
    boardNode_->unmatch();
    showIndicator("He can't understand, try another word");
    playMiss([this] {
        boardNode_->whenIdle([this] {
            // A game decided during the blinking keeps its board disabled.
            if (outcome_ == Outcome::Open) boardNode_->setUserInterfaceEnabled(true);
            endTurn();
        });
    });
}

/// The turn that wins the level brings no new line, which could still have lost it.
void GameScene::endTurn() {
    submitting_ = false;
    if (outcome_ != Outcome::Open) return;
    // The line is added first and the tiles fall after it. When drop returns false, the game is
    // lost.
    boardNode_->fillRows(1);
    if (!boardNode_->drop()) gameover();
}

void GameScene::playMiss(Callback done) {
    constexpr int kChanges = 6;
    std::vector<ActionPtr> blinks;
    for (int change = 0; change < kChanges; ++change) {
        // Even changes switch the board off and odd ones on: off at 0 s, on at 0.2 s, and so on
        // until the last one at 1 s. An even kChanges leaves the board active.
        blinks.push_back(after(change == 0 ? 0 : 0.2f, [this, change] { setBoardActive(change % 2 == 1); }));
    }
    blinks.push_back(call(std::move(done)));
    runAction(sequence(std::move(blinks)), kGameTag);
}

void GameScene::showIndicator(const std::string& text) {
    setFeedback(text, {}, {}, false);
}

void GameScene::showMatch(const std::string& left, const std::string& right) {
    setFeedback({}, left, right, true);
}

void GameScene::setFeedback(const std::string& indicator, const std::string& left, const std::string& right,
                            bool paired) {
    constexpr float kShownSeconds = 30;
    indicatorLabel_->setString(indicator);
    matchLeftLabel_->setString(left);
    matchRightLabel_->setString(right);
    matchMiddle_->setVisible(paired);
    // Cancels the clearing of the previous message, which would otherwise wipe the new one early.
    // Clearing passes empty texts, for which no timer starts, so it does not repeat itself.
    indicatorLabel_->stopAllActions();
    if (paired || !indicator.empty()) indicatorLabel_->runAction(after(kShownSeconds, [this] { showIndicator({}); }));
}
