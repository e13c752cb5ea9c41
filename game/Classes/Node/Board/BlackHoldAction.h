#pragma once

#include "uikit/Engine.h"

/// Spirals a node clockwise into a point near the middle of its parent, sweeping half of the angle given.
class BlackHoldAction : public engine::IntervalAction {
public:
    static std::unique_ptr<BlackHoldAction> create(float duration, float angle, Vec2 centre, bool flag);
    /// The motion depends on neither the centre nor the flag: the pivot follows from the screen and the parent.
    bool initWithDuration(float duration, float angle, Vec2 centre, bool flag);

private:
    void startWithTarget(Node& target) override;
    void update(Node& target, float progress) override;

    float angle_ = 0;
    Vec2 centre_;
    bool flag_ = false;
    Vec2 startPosition_;
    Vec2 lastPosition_;
};
