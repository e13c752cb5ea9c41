/*
 * Drives the prop buttons of the play screen and the hints that point at them. A tap on a prop
 * passes through mayUseProp, which ends the running hint and decides whether the board may act.
 * Separately, updateHelp counts down thirty seconds and then showHelp rocks the button of a prop
 * the player owns, or offers the bubble if there is none. The bubble trades a watched
 * advertisement for one magic wand on a random group, without asking for an owned prop.
 */
#include "Classes/Node/Board/BoardNode.h"
#include "Classes/Node/HostActions.h"
#include "Classes/Node/Play/FieldNode.h"
#include "Classes/Node/Play/PropBubble.h"
#include "Classes/Node/Play/PropsWindow.h"
#include "Classes/Scene/GameScene.h"
#include "Classes/Scene/PlayLayers.h"
#include "data/Player.h"
#include "data/Store.h"
#include "server/AppEvent.h"
#include "uikit/Alert.h"
#include "uikit/BadgeButton.h"

// The factory is built on the first call and then shared, so the wand display and the bubble draw
// on the same one.
SkeletonFactory* GameScene::getSkeletonFactory() {
    static const SharedSkeletons factory{{"fangkuaibowen_ske.json", "fangkuaibowen_tex.json"},
                                         {"PropBubble_ske.json", "PropBubble_tex.json"}};
    return factory.get();
}

/// When the answer is no, the player has been told why or shown the shop.
bool GameScene::mayUseProp(Prop::Type prop) {
    // Comes before the checks, so even a refused tap ends the hint. The countdown on okButton_ is
    // not touched here.
    hideHelp();
    playSound("click.mp3");
    if (boardNode_->isLocked() || outcome_ != Outcome::Open) return false;
    if (boardNode_->getTileNodesCount() < 1) {
        kv::Alert::alert("No cude in board", boardNode_);
        return false;
    }
    if (*Player::getPlayer()->propCount(prop) >= 1) return true;
    showNode(PropsWindow::create(Prop(prop)));
    return false;
}

void GameScene::hammerButtonDidTap() {
    if (!mayUseProp(Prop::Type::Hammer)) return;
    AppEvent::report("game_tool_hammer");
    boardNode_->useHammer();
}

void GameScene::magicWandButtonDidTap() {
    if (!mayUseProp(Prop::Type::MagicWand)) return;
    AppEvent::report("game_tool_wand");
    boardNode_->useMagicWand();
    // The display is made on the first use and replayed later, so its place and scale stay those
    // of that moment. A board of exactly DesignedBoardNodeWidth gives a scale of 1.18, one half as
    // wide 0.59.
    if (!magicWandDisplay_) {
        magicWandDisplay_ = place(getSkeletonFactory()->buildDisplay("MagicWand"), this,
                                  {.at = boardNode_->getBoundingBox().center(),
                                   .z = play_z::kWandRipple,
                                   .scale = boardNode_->width() * 1.18f / DesignedBoardNodeWidth});
    }
    playThen(magicWandDisplay_, "MagicWand", 1, this, {});
}

void GameScene::refreshButtonDidTap() {
    if (!mayUseProp(Prop::Type::Refresh)) return;
    AppEvent::report("game_tool_refresh");
    fieldNode_->deleteAll();
    boardNode_->useRefresh();
}

void GameScene::updateHelp() {
    constexpr float kIdleSeconds = 30;
    stopHelpAnimation();
    // okButton_ carries the countdown. Without this stop, an earlier countdown would go on and
    // show the hint too soon.
    okButton_->stopAllActions();
    okButton_->runAction(after(kIdleSeconds, [this] { showHelp(); }));
}

void GameScene::showHelp() {
    const Player& player = *Player::getPlayer();
    // One prop is hinted at, in a fixed order: with 0 wands, 2 refreshes and 5 hammers, the
    // refresh button rocks.
    if (player.magicWand > 0) {
        playHelpAnimation(magicWandButton_);
    } else if (player.refresh > 0) {
        playHelpAnimation(refreshButton_);
    } else if (player.hammer > 0) {
        playHelpAnimation(hammerButton_);
    } else {
        showPropBubble();
    }
    if (!hasNotch()) playHelpAnimation(menuButton_);
}

void GameScene::hideHelp() {
    stopHelpAnimation();
    hidePropBubble();
}

void GameScene::playHelpAnimation(engine::Button* button) {
    // Both sequences end in the resting pose, so the loop repeats without a jump. It runs until
    // stopHelpAnimation.
    button->runAction(repeatForever(
        button == menuButton_
            ? sequence(resizeTo(0.75f, {35, 55}), resizeTo(0.1f, {41, 47}), resizeTo(0.1f, kMenuButtonSize))
            : sequence(rotateTo(0.25f, -15), rotateTo(0.75f, 7), rotateTo(0.25f, 0))));
}

void GameScene::stopHelpAnimation() {
    for (BadgeButton* button : {hammerButton_, magicWandButton_, refreshButton_, tipButton_}) {
        button->stopAllActions();
        // An action stopped halfway leaves the button tilted, so the pose is restored by hand, as
        // is the menu button's size below.
        button->setRotation(0);
    }
    menuButton_->stopAllActions();
    menuButton_->setContentSize(kMenuButtonSize);
}

void GameScene::showPropBubble() {
    if (Store::getStore()->isNoob()) return;
    if (!propBubble_) {
        propBubble_ = place(PropBubble::create(
                                getSkeletonFactory(), boardNode_->getBoundingBox().center().y,
                                [this] { propBubbleButtonDidTap(); }, [this] { hidePropBubble(); }),
                            this, {.z = play_z::kBubble});
    }
    propBubble_->setOff();
}

void GameScene::hidePropBubble() {
    if (propBubble_) propBubble_->putAway();
}

void GameScene::propBubbleButtonDidTap() {
    showRewardedAd(inThisGame([this](bool watched) {
        if (!watched) {
            kv::Alert::alert(kNotWatchedText, this);
            return;
        }
        // The advertisement may end in the middle of a turn.
        boardNode_->whenIdle([this] {
            // Asked only once the board is idle, because the game may be decided while the
            // callback waits.
            if (outcome_ == Outcome::Open) boardNode_->playMagicWand(boardNode_->getRandomGroupId());
        });
    }));
    hidePropBubble();
}
