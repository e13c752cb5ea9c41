/*
 * A tappable bubble that drifts across the screen and back, then hides until `setOff` is called
 * again.
 */
#include "Classes/Node/Play/PropBubble.h"

PropBubble* PropBubble::create(const SkeletonFactory* factory, float y, Callback onTap, Callback onClose) {
    return make<PropBubble>(factory, y, std::move(onTap), std::move(onClose));
}

bool PropBubble::init(const SkeletonFactory* factory, float y, Callback onTap, Callback onClose) {
    setContentSize({50, 50});
    this->onTap(std::move(onTap));
    // Half a bubble past the right edge, so it waits just out of sight. This reads the width set
    // above.
    start_ = {visibleRect().right() + width() / 2, y};
    place(loopingArmature(factory, "PropBubble", "PropBubble"), this, {.at = middle(), .scale = 0.5f});
    place(iconButton("bubble_close.png", std::move(onClose)), this,
          {.size = {30, 30}, .anchor = kBottomLeft, .at = {width() - 7, height() - 7}});
    place(picture("bubble_magic_wand.png"), this, {.size = {44, 44}, .at = middle()});
    return true;
}

void PropBubble::setOff() {
    const auto bob = [] { return sequence(moveBy(3, {0, -30}), moveBy(3, {0, 40}), moveBy(3, {0, -10})); };
    // Ends any earlier trip and returns to the start. It also hides the bubble, so showing it has
    // to come after.
    putAway();
    setVisible(true);
    // A bob takes 9 seconds and sums to zero height (-30 + 40 - 10), so two of them fill the 18
    // seconds of the trip running beside them.
    runAction(sequence(bob(), bob()));
    runAction(sequence(moveBy(9, {-visibleSize().width, 0}), moveTo(9, start_), call([this] { putAway(); })));
}

void PropBubble::putAway() {
    stopAllActions();
    arrange(this, {.at = start_, .hidden = true});
}
