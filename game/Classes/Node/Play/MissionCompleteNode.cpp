/*
 * Stacks a title, a coin picture, the amount and a collect button in one column over a mask.
 * Tapping the button runs the callback and then dismisses the node.
 */
#include "Classes/Node/Play/MissionCompleteNode.h"

#include "uikit/ContainerScene.h"

MissionCompleteNode* MissionCompleteNode::create(int level, int amount, Callback onCollect) {
    return construct<MissionCompleteNode>(level, amount, std::move(onCollect));
}

bool MissionCompleteNode::init() {
    if (!Mask::init()) return false;
    // The column has no width, so x 0 is its middle line and the items centre on it. Each is hung
    // from the bottom of the one before.
    column_ = place(Node::create(), this, {.size = {0, 429}, .anchor = kCenter});
    const Node* title = place(titleText("Level " + std::to_string(level_) + " Completed", 28), column_,
                              {.anchor = kTop, .at = {0, column_->height()}});
    const Node* coin = place(picture("currency_large.png"), column_,
                             {.size = {96, 124}, .anchor = kTop, .at = {0, bottomOf(title) - 61}});
    place(titleText("x" + std::to_string(amount_), 28), column_, {.anchor = kTop, .at = {0, bottomOf(coin) - 14}});
    place(textButton("button_bg_small_orange.png", "COLLECT", 24, [this] { collectButtonDidTap(); }), column_,
          {.size = {155, 75}, .anchor = kBottom});
    return true;
}

void MissionCompleteNode::setContentSize(Size size) {
    Mask::setContentSize(size);
    // Only the column needs moving, as everything else is placed inside it.
    column_->setPosition(middle());
}

void MissionCompleteNode::collectButtonDidTap() {
    // The callback may be empty. It runs before the dismissal, while this node is still in use.
    if (onCollect_) onCollect_();
    ContainerScene::dismiss(this);
}
