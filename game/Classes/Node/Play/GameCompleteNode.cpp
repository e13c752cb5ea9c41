/*
 * Builds the result screen with the cash bar as it stood before this level and NEXT hidden, then
 * plays the entrance animation. When that ends, the bar moves to its new value and NEXT appears,
 * after the cash reward window if there are dollars to give. NEXT closes the screen and runs the
 * caller's action, while the back button replaces the whole scene with the loading scene.
 */
#include "Classes/Node/Play/GameCompleteNode.h"

#include "Classes/Node/Balances.h"
#include "Classes/Node/Challenge/CashRewardNode.h"
#include "Classes/Node/HostActions.h"
#include "Classes/Scene/LoadingScene.h"
#include "data/Numbers.h"
#include "server/AppEvent.h"

namespace {

constexpr int kLevelsPerCashBar = 5;
constexpr int kFirstLevelWithInterstitial = 11;

// Level 7 gives 2 * 100 / 5 = 40. A multiple of five gives 0, not 100, so a full bar has to be set
// separately.
float cashPercentAfter(int level) {
    return static_cast<float>(level % kLevelsPerCashBar) * 100 / kLevelsPerCashBar;
}

}  // namespace

GameCompleteNode* GameCompleteNode::create(int level, int coins, float dollars, Callback next) {
    return construct<GameCompleteNode>(level, coins, dollars, std::move(next));
}

SkeletonFactory* GameCompleteNode::getSkeletonFactory() {
    // Created on the first call and shared by later ones.
    static SharedSkeletons factory{{"zuanshijiesuan_backup_ske.json", "zuanshijiesuan_backup_tex.json"}};
    return factory.get();
}

bool GameCompleteNode::init() {
    if (!Mask::init()) return false;
    addResultBar(this, [this] { backButtonDidTap(); });
    // Must come before `playThen`, which needs the armature created here.
    buildContent();
    playThen(armature_, "ruchang", 1, this, [this] { entranceDidEnd(); });
    return true;
}

void GameCompleteNode::buildContent() {
    // Positions run down from the top of a box 461 high, and several hang from the foot of the
    // item above, so moving one shifts those that follow.
    const auto [w, h] = Size{visibleSize().width, 461};
    contentNode_ = place(Node::create(), this, {.size = {w, h}, .anchor = kCenter});
    place(titleText("COMPLETED", 20), contentNode_, {.anchor = kTop, .at = {w / 2, h}});
    const Node* headerLine = place(picture("complete_header_line.png"), contentNode_,
                                   {.size = {375, 23}, .anchor = kTop, .at = {w / 2, h - 7}});
    place(titleText("Level " + std::to_string(level_), 30), contentNode_,
          {.anchor = kTop, .at = {w / 2, bottomOf(headerLine) - 25}});
    armature_ = place(getSkeletonFactory()->buildDisplay("Armature"), contentNode_, {.at = {w / 2, h - 166}});
    const Node* coinsLabel = place(titleText("x" + std::to_string(coins_), 24, {255, 218, 66}), contentNode_,
                                   {.anchor = kTop, .at = {w / 2, h - 166 - 89}});
    buildCashBar({68, bottomOf(coinsLabel) - 49});
    // Hidden so that the player cannot leave by it before `entranceDidEnd` has updated the bar.
    nextButton_ = place(textButton("button_bg_large_orange.png", "NEXT", 24, [this] { nextButtonDidTap(); }),
                        contentNode_, {.size = {155, 75}, .anchor = kBottom, .at = {w / 2, 0}, .hidden = true});
}

void GameCompleteNode::buildCashBar(Vec2 topLeft) {
    Sprite* track =
        place(picture("complete_cash_bar_bg.png"), contentNode_, {.size = {192, 5}, .anchor = kTopLeft, .at = topLeft});
    cashBar_ = place(progressBar("complete_cash_bar.png"), track, {.size = {202, 10}, .at = track->middle()});
    // Starts from the level before: level 7 opens at 20 and goes to 40 after the entrance.
    cashBar_->setPercent(cashPercentAfter(saturatedSum(level_, -1)));
    fillParent(place(picture("complete_cash_bar_fg.png"), track));

    Sprite* bundleBackground = place(picture("complete_cash_bundle_bg.png"), contentNode_,
                                     {.size = {52, 52}, .anchor = kLeft, .at = topLeft + Vec2{190, -2.5f}});
    Sprite* bundle = place(picture("complete_cash_bundle.png"), bundleBackground,
                           {.size = {51, 46}, .at = bundleBackground->middle(), .scale = 0.9f});
    // The first beat grows from 0.9; after that the bundle swings between 1 and 1.2.
    bundle->runAction(repeatForever(sequence(scaleTo(1, 1.2f), scaleTo(1, 1))));
}

void GameCompleteNode::setContentSize(Size size) {
    Mask::setContentSize(size);
    // Only the content box is moved, since everything built in `buildContent` is placed relative
    // to it.
    contentNode_->setPosition(middle());
}

void GameCompleteNode::entranceDidEnd() {
    // The amount of dollars decides this branch, not the level number, so a reward fills the bar
    // at whatever level it comes.
    if (dollars_ > 0) {
        cashBar_->setPercent(100);
        // Leaves the full bar in view for half a second before the reward window opens.
        runAction(after(0.5f, [this] {
            ContainerScene::showNode(CashRewardNode::create(dollars_));
            nextButton_->setVisible(true);
        }));
    } else {
        cashBar_->setPercent(cashPercentAfter(level_));
        nextButton_->setVisible(true);
    }
    // The entrance plays once; this animation then loops for as long as the screen stays.
    if (armature_) armature_->play("daiji", ArmatureDisplay::kForever);
}

void GameCompleteNode::backButtonDidTap() {
    AppEvent::report(CALL_SITE_CODE, "game_completed_close_click");
    // The `next` action does not run on this way out.
    Director::getInstance()->replaceScene(LoadingScene::create());
}

void GameCompleteNode::nextButtonDidTap() {
    AppEvent::report(CALL_SITE_CODE, "game_completed_next_click");
    ContainerScene::dismiss(this);
    if (next_) next_();
    // The level must be even as well, so the first advertisement comes after level 12, then 14, 16
    // and so on.
    if (level_ >= kFirstLevelWithInterstitial && level_ % 2 == 0) showInterstitial();
}
