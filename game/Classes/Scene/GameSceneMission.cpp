/*
 * Carries a mission level from its intro to its completion. The board stays locked from
 * startMission until the goals have flown back after the OK button. Cleared tiles are then counted
 * by clearCube, and nextMission checks the goals and reports a win to the server. An accepted
 * report opens the completion window, from which gamestart begins again with the player's current
 * level.
 */
#include "Classes/Node/Board/BoardNode.h"
#include "Classes/Node/Play/GameCompleteNode.h"
#include "Classes/Node/Play/MissionIntro.h"
#include "Classes/Node/Play/MissionNode.h"
#include "Classes/Scene/GameScene.h"
#include "data/Config.h"
#include "data/Player.h"
#include "data/Store.h"
#include "server/Server.h"
#include "uikit/Alert.h"
#include "uikit/BalanceLabels.h"

void GameScene::startMission() {
    if (!isMissionMode()) return;
    Config::loadMoreMissionMap();
    const auto& missions = Config::getConfig()->missions;
    const auto mission = missions.find(Player::getPlayer()->level);
    // Without a mission the board stays open, so that the player can still reach the pause button.
    if (mission == missions.end()) return missionNode_->setMission({});

    boardNode_->setUserInterfaceEnabled(false);
    // The goals must be set before flyGoalsIntoIntro, which moves the widgets of the mission just
    // set.
    missionNode_->setMission(mission->second);
    missionNode_->setBackgroundVisiable(false);
    missionIntro_->open(mission->second);
    hideHelp();
    flyGoalsIntoIntro();
}

/// The widgets stay children of the bar, and travel with the window as it rises.
void GameScene::flyGoalsIntoIntro() {
    for (TargetNode* goal : missionNode_->getTargets()) {
        // Positions are relative to the bar. With the board's bottom at 200, the bar's at 600 and
        // a goal at y = 30, the result is -430, or 170 on the board's scale: 30 below its bottom
        // edge.
        arrange(goal, {.at = {goal->x(), bottomOf(boardNode_) - bottomOf(missionNode_) - goal->y()}, .opacity = 0});
        goal->runAction(spawn(moveBy(MissionIntro::kRiseSeconds, {0, boardNode_->height() / 2}),
                              fadeIn(MissionIntro::kRiseSeconds)));
    }
}

void GameScene::flyGoalsBack() {
    constexpr float kStagger = 0.1f;
    constexpr float kFlight = 0.25f;
    float wait = 0;
    float lastArrival = 0;
    for (TargetNode* goal : missionNode_->getTargets()) {
        // The OK button may be tapped while the goals are still rising and fading in.
        goal->stopAllActions();
        goal->setOpacity(255);
        goal->runAction(sequence(delay(wait), moveTo(kFlight, {goal->x(), missionNode_->height() / 2})));
        lastArrival = wait + kFlight;
        wait += kStagger;
    }
    // Three goals leave at 0, 0.1 and 0.2 seconds, so the last lands at 0.45; without goals the
    // wait is 0. The outcome is read on landing, so a game that has ended by then stays locked.
    runAction(after(lastArrival, [this] { boardNode_->setUserInterfaceEnabled(outcome_ == Outcome::Open); }), kGameTag);
}

void GameScene::missionOkButtonDidTap() {
    missionIntro_->close();
    flyGoalsBack();
    missionNode_->setBackgroundVisiable(true);
    if (Store::getStore()->isNoob()) startGuidedTurn();
    updateHelp();
}

void GameScene::clearCube(const TileNode* tile, bool byLightning) {
    if (!isMissionMode() || outcome_ != Outcome::Open) return;
    const std::string& word = tile->getWord();
    // One tile counts towards each mode of the mission. With Letters and Lightnings, a tile "cat"
    // cleared by lightning adds three letters and one lightning.
    for (const Mission::Mode mode : missionNode_->getMission().getModes()) {
        switch (mode) {
            case Mission::Mode::Letters:
                for (const char letter : word) missionNode_->updateLetter({letter}, 1);
                break;
            case Mission::Mode::Colors:
                missionNode_->updateColor(tile->getGroup().getColor(), 1);
                break;
            case Mission::Mode::Stones:
                if (tile->getGroup().getType() == qx::Group::Type::Stone) missionNode_->updateStone(1);
                break;
            case Mission::Mode::Lightnings:
                if (byLightning) missionNode_->updateLightning(1);
                break;
            case Mission::Mode::Sentence:
                if (!word.empty()) missionNode_->updateSentence(word);
                break;
        }
    }
}

bool GameScene::nextMission() {
    if (!isMissionMode() || !missionNode_->getMissionComplete()) return false;
    // Later calls during the same won level still answer true but send no second report.
    if (std::exchange(outcome_, Outcome::Won) != Outcome::Won) reportLevelEnd();
    return true;
}

void GameScene::reportLevelEnd() {
    constexpr float kRetrySeconds = 2;
    hideHelp();
    boardNode_->resetMission();
    boardNode_->setUserInterfaceEnabled(false);
    // Kept from before the request, because the player's level is read anew in the reply and may
    // have moved on.
    const int finished = Player::getPlayer()->level;
    const auto onReply = whileLive(this, [this, finished](bool ok, int coins, float dollars) {
        missionIntro_->setLevel(Player::getPlayer()->level);
        missionLevelLabel_->setString(std::to_string(Player::getPlayer()->level));
        boardNode_->setUserInterfaceEnabled(true);
        if (ok) return showLevelComplete(finished, coins, dollars);
        kv::Alert::alert(kFailureText, this);
        // The outcome stays Won during the wait, so the pause window cannot start another game
        // before the retry.
        runAction(after(kRetrySeconds, [this] { reportLevelEnd(); }));
    });
    Server::getServer()->mission(score_, true, onReply, levelEnd_);
}

void GameScene::showLevelComplete(int level, int coins, float dollars) {
    showNode(GameCompleteNode::create(level, coins, dollars, [this] {
        missionNode_->resetMissionComplete([this] {
            CurrencyLabel::update();
            // Reopens the outcome and looks up the mission for the player's level again.
            gamestart();
        });
        boardNode_->nextMission();
    }));
}
