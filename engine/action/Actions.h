#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

IntervalPtr delay(float seconds);

/// Moves add up: each one adds its own share to wherever the others have put the node.
IntervalPtr moveBy(float seconds, Vec2 offset);
IntervalPtr moveTo(float seconds, Vec2 position);
/// Along a cubic curve; the points are in the parent's space.
IntervalPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);

IntervalPtr scaleTo(float seconds, float scale);
IntervalPtr resizeTo(float seconds, Size size);
IntervalPtr rotateBy(float seconds, float degrees);
/// Starts from the node's angle modulo 360 and turns all the way to `degrees`, however many turns that is.
IntervalPtr rotateTo(float seconds, float degrees);
IntervalPtr fadeTo(float seconds, std::uint8_t opacity);
IntervalPtr fadeIn(float seconds);
IntervalPtr fadeOut(float seconds);

IntervalPtr easeSineInOut(IntervalPtr action);

/// An empty callback does nothing.
ActionPtr call(std::function<void()> callback);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

/// One after another; time that a step leaves over goes to the next.
ActionPtr sequence(std::vector<ActionPtr> steps);
/// Side by side, until the longest has ended.
ActionPtr spawn(std::vector<ActionPtr> tracks);
ActionPtr repeatForever(ActionPtr action);

template <std::derived_from<Action>... Kinds>
std::vector<ActionPtr> actionList(std::unique_ptr<Kinds>... actions) {
    std::vector<ActionPtr> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <std::derived_from<Action>... Kinds>
ActionPtr sequence(std::unique_ptr<Kinds>... steps) {
    return sequence(actionList(std::move(steps)...));
}

template <std::derived_from<Action>... Kinds>
ActionPtr spawn(std::unique_ptr<Kinds>... tracks) {
    return spawn(actionList(std::move(tracks)...));
}

/// A wait, then a call.
ActionPtr after(float seconds, std::function<void()> callback);

}  // namespace engine
