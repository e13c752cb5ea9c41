/*
 * An image button whose children shrink or grow with it on a press. The first press records two
 * poses for each child, normal and pressed, and later state changes move between these records
 * instead of measuring again.
 */
#include "uikit/Button.h"

#include "uikit/Layout.h"

namespace kv {
namespace {

// Marks the press animation, so that stopping it leaves a child's other actions running.
constexpr int kPressTag = 0x6b76;
constexpr float kPressSeconds = 0.05f;

}  // namespace

Button* Button::create(std::string_view normal, std::string_view selected, std::string_view disabled) {
    return make<Button>(normal, selected, disabled);
}

void Button::setTitleText(std::string_view text) {
    // The label is made with the first text; a button without a title has none.
    if (!titleLabel_) {
        titleLabel_ = place(Label::create(), this);
        titleLabel_->getLabelImpl()->setAlignment(engine::TextAlign::Center);
        fillParent(titleLabel_);
    }
    titleLabel_->setText(text);
}

void Button::setContentSize(Size size) {
    engine::Button::setContentSize(size);
    if (titleLabel_) fillParent(titleLabel_);
}

void Button::setEnabled(bool enabled) {
    engine::Button::setEnabled(enabled);
    for (Sprite* sprite : childrenOfType<Sprite>()) sprite->setGrey(!enabled);
}

Button::Poses Button::posesOf(const Node& child) const {
    // Scales a child about the button's middle. With a zoom of 0.1, a child of scale 1 that sits
    // 20 from the middle moves to 22 and gets scale 1.1.
    const float pressedScale = (kZoomScale + 1) * child.getScale();
    return {.original = {child.getPosition(), child.getScale()},
            .pressed = {middle() + (child.getPosition() - middle()) * pressedScale, pressedScale}};
}

const Button::Poses* Button::recordedPoses(const Node& child) const {
    const auto found = poses_.find(child.getSerial());
    return found == poses_.end() ? nullptr : &found->second;
}

void Button::animate(Node& child, Pose from, Pose to) {
    child.stopActionsByTag(kPressTag);
    arrange(&child, {.at = from.position, .scale = from.scale});
    child.runAction(spawn(scaleTo(kPressSeconds, to.scale), moveTo(kPressSeconds, to.position)), kPressTag);
}

void Button::onPressStateChangedToPressed() {
    engine::Button::onPressStateChangedToPressed();
    for (Node* child : getChildren()) {
        // try_emplace keeps an earlier record, so a press that begins while the last one is still
        // playing back does not take a half-moved child for its normal pose.
        const Poses& poses = poses_.try_emplace(child->getSerial(), posesOf(*child)).first->second;
        animate(*child, poses.original, poses.pressed);
    }
}

void Button::onPressStateChangedToNormal() {
    engine::Button::onPressStateChangedToNormal();
    for (Node* child : getChildren()) {
        // A child added during the press has no record and stays where it is.
        if (const Poses* poses = recordedPoses(*child)) animate(*child, poses->pressed, poses->original);
    }
}

void Button::onPressStateChangedToDisabled() {
    engine::Button::onPressStateChangedToDisabled();
    for (Node* child : getChildren()) {
        const Poses* poses = recordedPoses(*child);
        if (!poses) continue;
        // Moves add up, so a press that is still playing would carry the child past its place.
        child->stopActionsByTag(kPressTag);
        arrange(child, {.at = poses->original.position, .scale = poses->original.scale});
    }
}

}  // namespace kv
