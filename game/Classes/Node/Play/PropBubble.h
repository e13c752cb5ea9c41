#pragma once

#include "uikit/Armatures.h"

/// The bubble that drifts across the screen and back, offering a free magic wand.
class PropBubble : public engine::Button {
public:
    /// `y` is the height at which it drifts.
    static PropBubble* create(const SkeletonFactory* factory, float y, Callback onTap, Callback onClose);
    using Button::init;
    bool init(const SkeletonFactory* factory, float y, Callback onTap, Callback onClose);

    void setOff();
    /// Hides it at its start, just beyond the right edge.
    void putAway();

private:
    Vec2 start_;
};
