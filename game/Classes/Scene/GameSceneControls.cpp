/*
 * Builds the delete key, the sliding menu panel and the prop buttons around the keyboard, and
 * handles their touches. The keyboard must exist before buildControls runs, and the panel is built
 * before the props because it holds them on a screen without a notch. Prop counts are read from
 * the player when the badge event fires, so other code can have them redrawn without holding the
 * scene. Typing and deleting both restart the wait for help.
 */
#include <bit>

#include "Classes/Node/Play/CoinPurse.h"
#include "Classes/Node/Play/FieldNode.h"
#include "Classes/Node/Play/KeyboardNode.h"
#include "Classes/Scene/GameScene.h"
#include "Classes/Scene/PlayLayers.h"
#include "data/Config.h"
#include "data/Player.h"
#include "server/AppEvent.h"
#include "uikit/Alert.h"
#include "uikit/BadgeButton.h"
#include "uikit/BalanceLabels.h"

namespace {

using BadgeType = BadgeButton::BadgeType;

constexpr const char* kPropBadgeEvent = "GameSceneUpdatePropBadgeWorkDispatcherEventName";

engine::EventDispatcher& propBadgeDispatcher() {
    static engine::Immortal<engine::EventDispatcher> dispatcher;
    return *dispatcher;
}

void showCount(BadgeButton* button, int count) {
    button->setBadgeType(count > 0 ? BadgeType::Number : BadgeType::Plus, std::to_string(count));
}

/// The longer the key is held, the more letters go at each tick.
ActionPtr repeatedDeleting(FieldNode* field) {
    // Trace from 0: four ticks take one letter each, the next two take two each, and once 8 have
    // gone a tick takes three, since bit_width(8) is 4. The maximum with 1 covers the start, where
    // bit_width(0) - 1 is -1. The number for a tick is fixed before the loop, which itself raises
    // deleted.
    const auto tick = [field, deleted = 0u]() mutable {
        const int letters = std::max(static_cast<int>(std::bit_width(deleted)) - 1, 1);
        for (int i = 0; i < letters; ++i, ++deleted) field->deleteLetter();
    };
    // The 0.4 second wait keeps a short tap to the one letter that deleteButtonDidTap removes
    // itself.
    return sequence(delay(0.4f), repeatForever(after(0.15f, tick)));
}

}  // namespace

// On a width of 375 the tip stands at x = 340 and the hammer, slot 3, at 375 - 218 = 157. With a
// notch the parent is the scene, so the visible origin is added; otherwise the position is
// relative to the menu panel.
Vec2 GameScene::propsButtonPositionAtReverseIndex(int index) {
    const Vec2 inRow{visibleSize().width - static_cast<float>(61 * index + 35), propRowY()};
    return hasNotch() ? visibleOrigin() + inRow : inRow;
}

void GameScene::buildControls() {
    keyboardNode_->setKeyboardDidTapAction([this](int letter) { letterDidTap(letter); });
    deleteButton_ = place(engine::Button::create("keyboard_delete_normal.png", "keyboard_delete_highlight.png"),
                          keyboardNode_, {.size = {39, 38}, .anchor = kBottomRight, .at = {keyboardNode_->width(), 0}});
    deleteButton_->onTouch([this](engine::TouchPhase phase) {
        if (phase == engine::TouchPhase::Began) return deleteButtonDidTap();
        if (phase != engine::TouchPhase::Moved) deleteButton_->stopAllActions();
    });
    buildMenu();
    // A screen with a notch is tall enough to show the props under the keyboard.
    buildPropRow(hasNotch() ? static_cast<Node*>(this) : menuPanel_);

    // Needs the four buttons that buildPropRow has just made.
    updateBadges();
    // Drops the listener of an earlier play screen, so that the screen built last is the one that
    // answers.
    propBadgeDispatcher().removeCustomListeners(kPropBadgeEvent);
    propBadgeListener_ =
        propBadgeDispatcher().addCustomListener(kPropBadgeEvent, whileLive(this, [this] { updateBadges(); }));
}

void GameScene::buildMenu() {
    const float screenWidth = visibleSize().width;
    const float keysLeft = visibleOrigin().x + 13 + keyboardNode_->getLetterButton('q')->x();
    menuButton_ = place(
        iconButton("game_menu_arrow.png", [this] { menuButtonDidTap(); }), this,
        {.size = kMenuButtonSize,
         .anchor = kBottom,
         .at = {keysLeft + kMenuButtonSize.width / 2, keyboardNode_->y() + LetterButtonHeight - kMenuButtonSize.height},
         .hidden = hasNotch()});
    // Its top edge sits on the bottom of the visible area, so the panel starts out of sight. A
    // width of 375 gives a height of 81.
    menuPanel_ = place(picture("game_menu_bg.png"), this,
                       {.size = {screenWidth, screenWidth * 81 / 375},
                        .anchor = kTop,
                        .at = {visibleRect().center().x, visibleOrigin().y},
                        .z = play_z::kMenu});
    menuCloseButton_ = place(touchArea([this] { menuButtonDidTap(); }), menuPanel_,
                             {.size = visibleSize(), .anchor = kBottomLeft, .hidden = true});
}

void GameScene::buildPropRow(Node* parent) {
    // With a notch, a tap on the purse does nothing, as menuButtonDidTap returns at once.
    addCoinPurse(parent, iconButton("game_currency.png", "game_currency_highlight.png", [this] { menuButtonDidTap(); }),
                 coinText(15));

    const auto add = [&](const char* normal, const char* pressed, int slot, void (GameScene::*handler)()) {
        BadgeButton* button = BadgeButton::create(normal, pressed);
        button->onTap([this, handler] { (this->*handler)(); });
        return place(button, parent, {.size = {44, 44}, .at = propsButtonPositionAtReverseIndex(slot)});
    };
    hammerButton_ = add("game_hammer.png", "game_hammer_highlight.png", kHammerSlot, &GameScene::hammerButtonDidTap);
    magicWandButton_ =
        add("game_magic_wand.png", "game_magic_wand_highlight.png", kMagicWandSlot, &GameScene::magicWandButtonDidTap);
    refreshButton_ =
        add("game_refresh.png", "game_refresh_highlight.png", kRefreshSlot, &GameScene::refreshButtonDidTap);
    tipButton_ = add("game_tip.png", "game_tip_highlight.png", kTipSlot, &GameScene::tipButtonDidTap);
}

void GameScene::updatePropBadge() {
    propBadgeDispatcher().dispatchCustomEvent(kPropBadgeEvent);
}

void GameScene::updateBadges() {
    updateHammerButtonBadge();
    updateMagicButtonWandBadge();
    updaterefreshButtonBadge();
    updateTipButtonBadge();
}

void GameScene::updateHammerButtonBadge() {
    showCount(hammerButton_, Player::getPlayer()->hammer);
}

void GameScene::updateMagicButtonWandBadge() {
    showCount(magicWandButton_, Player::getPlayer()->magicWand);
}

void GameScene::updaterefreshButtonBadge() {
    showCount(refreshButton_, Player::getPlayer()->refresh);
}

// No count is read here: the tip carries the ad badge whatever the player owns.
void GameScene::updateTipButtonBadge() {
    tipButton_->setBadgeType(BadgeType::Ad);
}

void GameScene::letterDidTap(int letter) {
    if (!fieldNode_->insertLetter(letter)) {
        kv::Alert::alert("No more than " + std::to_string(Config::getConfig()->inputLimit) + " letters.", this);
    }
    updateHelp();
}

void GameScene::deleteButtonDidTap() {
    AppEvent::report("game_backspace");
    fieldNode_->deleteLetter();
    // Runs on the button, not on the field, so that the touch handler's stopAllActions ends it.
    deleteButton_->runAction(repeatedDeleting(fieldNode_));
    updateHelp();
}

void GameScene::menuButtonDidTap() {
    if (hasNotch()) return;
    menuOpen_ = !menuOpen_;
    menuButton_->stopAllActions();
    menuCloseButton_->setVisible(menuOpen_);
    // A slide still under way is stopped first. The target is an absolute height, so a quick
    // second tap still brings the panel fully in or out.
    menuPanel_->stopAllActions();
    menuPanel_->runAction(moveTo(0.25f, {menuPanel_->x(), visibleOrigin().y + (menuOpen_ ? menuPanel_->height() : 0)}));
}
