/*
 * Builds the timed motions from two templates, one for values that a single action sets and one
 * for positions that several moves may share. The base class turns frame time into progress and
 * calls `startWithTarget` before the first `update` of each play, so start values are read when
 * the motion begins, not when it is built. The last update passes exactly 1, without easing, so a
 * motion ends on its target whatever the frame times were.
 */
#include <cmath>
#include <type_traits>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Reads a value of the node at its start, then applies (node, that value, progress) on every frame.
template <class Read, class Apply>
class Tween final : public IntervalAction {
public:
    Tween(float seconds, Read read, Apply apply) : IntervalAction(seconds), read_(read), apply_(apply) {}

private:
    // `std::invoke` lets a pointer to a member function, such as `&Node::getScale`, serve as the
    // reader.
    void startWithTarget(Node& target) override { from_ = std::invoke(read_, target); }
    void update(Node& target, float progress) override { apply_(target, from_, progress); }

    Read read_;
    Apply apply_;
    // Decayed to hold a copy, so the start value stays fixed even if the getter returns a
    // reference.
    std::decay_t<std::invoke_result_t<Read, Node&>> from_{};
};

template <class Read, class Apply>
IntervalPtr tween(float seconds, Read read, Apply apply) {
    return std::make_unique<Tween<Read, Apply>>(seconds, read, apply);
}

/// Follows a path (start, progress) -> position, shifted by whatever else has moved the node meanwhile.
template <class Path>
class Move final : public IntervalAction {
public:
    Move(float seconds, Path path) : IntervalAction(seconds), path_(path) {}

private:
    void startWithTarget(Node& target) override {
        start_ = last_ = target.getPosition();
        // On a replay, earlier shifts are already part of the new start position.
        shift_ = {};
    }

    void update(Node& target, float progress) override {
        // Any distance from the last position set here came from elsewhere. If this move left the
        // node at x = 10 and another took it to 13, the shift grows by 3 and stays in all later
        // positions of this play.
        shift_ = shift_ + (target.getPosition() - last_);
        last_ = path_(start_, progress) + shift_;
        target.setPosition(last_);
    }

    Path path_;
    Vec2 start_, last_, shift_;
};

template <class Path>
IntervalPtr moveAlong(float seconds, Path path) {
    return std::make_unique<Move<Path>>(seconds, path);
}

}  // namespace

IntervalPtr delay(float seconds) {
    // The base class's `update` does nothing, so only the time passes.
    return std::make_unique<IntervalAction>(seconds);
}

IntervalPtr moveBy(float seconds, Vec2 offset) {
    return moveAlong(seconds, [=](Vec2 start, float t) { return start + offset * t; });
}

IntervalPtr moveTo(float seconds, Vec2 position) {
    return moveAlong(seconds, [=](Vec2 start, float t) {
        // `std::lerp` gives exactly the end value at t = 1, without a rounding error.
        return Vec2{std::lerp(start.x, position.x, t), std::lerp(start.y, position.y, t)};
    });
}

IntervalPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return moveAlong(seconds, [=](Vec2 start, float t) {
        const float u = 1 - t;
        // The four weights add up to 1: at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
        return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
    });
}

IntervalPtr scaleTo(float seconds, float scale) {
    return tween(seconds, &Node::getScale,
                 [=](Node& node, float from, float t) { node.setScale(std::lerp(from, scale, t)); });
}

IntervalPtr resizeTo(float seconds, Size size) {
    return tween(seconds, &Node::getContentSize, [=](Node& node, Size from, float t) {
        node.setContentSize({std::lerp(from.width, size.width, t), std::lerp(from.height, size.height, t)});
    });
}

IntervalPtr rotateBy(float seconds, float degrees) {
    // Computed from the start angle on each update, so, unlike moves, two turns at once overwrite
    // each other.
    return tween(seconds, &Node::getRotation,
                 [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

IntervalPtr rotateTo(float seconds, float degrees) {
    return tween(seconds, &Node::getRotation, [=](Node& node, float from, float t) {
        // A node at 750 degrees starts from 30. `std::fmod` keeps the sign, so -750 starts from
        // -30.
        node.setRotation(std::lerp(std::fmod(from, 360.f), degrees, t));
    });
}

IntervalPtr fadeTo(float seconds, std::uint8_t opacity) {
    return tween(seconds, &Node::getOpacity, [=](Node& node, std::uint8_t from, float t) {
        node.setOpacity(static_cast<std::uint8_t>(std::lround(std::lerp(from, opacity, t))));
    });
}

IntervalPtr fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

IntervalPtr fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

IntervalPtr easeSineInOut(IntervalPtr action) {
    // Slow at both ends: a progress of 0.25 becomes about 0.146, while 0, 0.5 and 1 stay as they
    // are.
    action->setEasing([](float t) { return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2; });
    return action;
}

}  // namespace engine
