/*
 * Takes a game from its start to its loss and on to a continuation or a new game, and keeps the
 * score, level and steps. A loss waits a second and then offers the way on, which leads back into
 * gamestart or gameContinue; both clear the board through clearForNewGame. A new score sets the
 * level, and a rise in level adds steps and is reported to the server.
 */
#include <algorithm>

#include "Classes/Node/Board/BoardNode.h"
#include "Classes/Node/Play/ContinueWindow.h"
#include "Classes/Node/Play/FieldNode.h"
#include "Classes/Node/Play/PauseWindow.h"
#include "Classes/Scene/GameScene.h"
#include "Classes/Scene/GameoverScene.h"
#include "data/Config.h"
#include "data/Numbers.h"
#include "data/Player.h"
#include "data/Store.h"
#include "server/AppEvent.h"
#include "server/Server.h"
#include "uikit/BalanceLabels.h"

namespace {

/// A score beyond the table stays on the table's last level.
int levelOf(int score) {
    const Config& config = *Config::getConfig();
    // A level of 0 is taken as no match in the table. With an empty table the result is 1.
    const int level = config.levelWithScore(score);
    return std::max(level == 0 && !config.levels.empty() ? config.levels.back().getLevel() : level, 1);
}

// For a level that runs from 100 to 300, a score of 150 gives 25. A range without length gives
// 100, which also avoids a division by zero.
float percentOfLevel(int score, int level) {
    const double from = Config::getConfig()->lastLevelScore(level);
    const double to = Config::getConfig()->levelUpScore(level);
    return score >= to || to <= from ? 100 : static_cast<float>((score - from) / (to - from) * 100);
}

}  // namespace

/// Whatever the last game still had under way, a turn or a tip, ends here.
void GameScene::clearForNewGame() {
    // Callbacks wrapped by inThisGame compare this number and fall silent once it changes. Delayed
    // actions are stopped by their tag on the next line.
    ++game_;
    stopActionsByTag(kGameTag);
    outcome_ = Outcome::Open;
    submitting_ = false;
    tipBusy_ = false;
    setBoardActive(true);
    boardNode_->removeAll();
    boardNode_->setUserInterfaceEnabled(true);
    fieldNode_->deleteAll();
    resetMoveStep();
}

void GameScene::fillFirstLines() {
    boardNode_->refill(std::max(Config::getConfig()->cubeRow, 1));
}

void GameScene::gamestart() {
    AppEvent::report("game_start", isMissionMode() ? "mission" : "survival");
    continuesUsed_ = 0;
    firstFill_ = true;
    // Must come before startMission: clearing unlocks the board, while a mission locks it again
    // for its intro.
    clearForNewGame();
    resetScore();
    updateHelp();
    showIndicator({});
    if (isMissionMode()) startMission();
    fillFirstLines();
}

// Score, level and mission goals carry over; the board, the word field and the steps start afresh.
void GameScene::gameContinue() {
    AppEvent::report("game_continue");
    ++continuesUsed_;
    clearForNewGame();
    fillFirstLines();
}

void GameScene::gameover() {
    if (outcome_ != Outcome::Open) return;
    outcome_ = Outcome::Lost;
    playSound("gameover.mp3");
    hidePropBubble();
    boardNode_->setUserInterfaceEnabled(false);
    dangerSprite_->stopAllActions();
    // The pulse may have been stopped in mid-fade, so full opacity is set by hand.
    dangerSprite_->setOpacity(255);
    // The tag lets clearForNewGame cancel the offer if another game starts within this second.
    runAction(after(1, [this] { offerWayOn(); }), kGameTag);
}

void GameScene::offerWayOn() {
    const auto newGame = [this] {
        if (bestScoreLabel_) bestScoreLabel_->setString(std::to_string(Player::getPlayer()->bestScore));
        CurrencyLabel::update();
        gamestart();
    };
    boardNode_->setUserInterfaceEnabled(true);
    // With continueTimes at 2, the first two losses offer to continue and the third opens the game
    // over screen.
    if (continuesUsed_ < Config::getConfig()->continueTimes) {
        showNode(ContinueWindow::create(
            score_, [this] { gameContinue(); }, newGame));
    } else {
        Director::getInstance()->pushScene(GameoverScene::create(score_, newGame, mode_));
    }
    if (!isMissionMode()) Store::getStore()->clearGameState();
}

void GameScene::pauseButtonDidTap() {
    AppEvent::report("game_pause");
    showNode(PauseWindow::create([this] {
        // A won level is on its way to the server, and the next one starts by itself.
        if (outcome_ == Outcome::Won) return;
        // A beginner's blocks have words only on the guide's board, so the guide starts again.
        Store::getStore()->isNoob() ? Director::getInstance()->replaceScene(create(mode_, false)) : gamestart();
    }));
}

void GameScene::setDangerous(bool on) {
    dangerSprite_->setVisible(on);
    // Without this, a repeated call would leave two pulses fading the same sprite.
    dangerSprite_->stopAllActions();
    dangerSprite_->runAction(repeatForever(sequence(fadeTo(1, 100), fadeTo(1, 255))));
}

void GameScene::addScore(int points) {
    setGameStateScore(saturatedSum(score_, points));
}

void GameScene::setGameStateScore(int score) {
    if (isMissionMode()) return;
    score_ = score;
    updateScoreLabel();
}

void GameScene::updateScoreLabel() {
    if (isMissionMode()) return;
    // A gain that jumps from level 1 to 3 adds steps once, not twice. Setting a saved score can
    // count as a rise too, so saved steps have to be set after the score.
    const int oldLevel = std::exchange(level_, levelOf(score_));
    if (oldLevel < level_) {
        addMoveStep();
        reportLevelUp();
    }
    scoreBox_.scoreLabel->setString(std::to_string(score_));
    scoreBox_.levelLabel->setString(header::levelText(level_));
    scoreBox_.levelBar->setPercent(percentOfLevel(score_, level_));
    bestScoreLabel_->setString(std::to_string(std::max(Player::getPlayer()->bestScore, score_)));
}

void GameScene::reportLevelUp() {
    Server::getServer()->game(
        score_, whileLive(this, [this](bool ok) {
            // Sent whether or not the server accepted the score, and with the level of the score
            // at the time of the reply.
            AppEvent::report("game_round",
                             R"({"level":)" + std::to_string(Config::getConfig()->levelWithScore(score_)) + "}");
            if (ok) CurrencyLabel::update();
        }));
}

// Does not stop at 0 by itself; canMove tells beforehand whether a step is left.
void GameScene::move() {
    setGameStateStep(saturatedSum(steps_, -1));
}

void GameScene::addMoveStep() {
    setGameStateStep(saturatedSum(steps_, Config::getConfig()->upAddPace));
}

void GameScene::resetMoveStep() {
    setGameStateStep(Config::getConfig()->paceNum);
}

void GameScene::setGameStateStep(int steps) {
    if (isMissionMode()) return;
    steps_ = steps;
    stepsLabel_->setString(std::to_string(steps));
}
