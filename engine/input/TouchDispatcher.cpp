/*
 * Follows one touch from begin to end or cancel. begin gathers the listeners in draw order, asks
 * them from the top down and keeps those that accept as claims; move, end and cancel then speak to
 * these claims only. Handlers may change the scene or the claims, so the loops over claims run on
 * copies or on a list already taken out of the member.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/input/Keyboard.h"

namespace engine {
namespace {

void notify(const std::function<void(Touch&)>& handler, Touch& touch) {
    if (handler) handler(touch);
}

}  // namespace

void TouchDispatcher::collectListeners(Node& node, Vec2 location, std::vector<Claim>& bottomFirst) {
    if (!node.isVisible()) return;
    // A clipping node cuts off its children outside its bounds, but its own listener is still
    // collected.
    const bool reachesChildren = !node.clipsChildren() || node.containsWorldPoint(location);
    node.inDrawOrder(
        [&] {
            if (node.getTouchListener()) bottomFirst.push_back({&node, node.getTouchListener()});
        },
        [&](Node& child) {
            if (reachesChildren) collectListeners(child, location, bottomFirst);
        });
}

void TouchDispatcher::begin(Node& scene, Vec2 location) {
    cancel();
    Keyboard::setFocus(nullptr);
    touch_ = {.location = location, .previous = location, .start = location};

    std::vector<Claim> candidates;
    collectListeners(scene, location, candidates);
    std::ranges::reverse(candidates);

    const Node* swallower = nullptr;
    for (const Claim& candidate : candidates) {
        const auto& [node, listener] = candidate;
        // Once a touch is swallowed, only a watching ancestor of the swallower is still asked. If
        // that ancestor swallows too, it becomes the node to compare with.
        if (swallower && !(listener->watchesChildren && swallower->isDescendantOf(node))) continue;
        // Checked again here, because a handler asked earlier may have hidden or removed this
        // node.
        if (!node->isShown() || !listener->began(touch_)) continue;
        claims_.push_back(candidate);
        if (listener->swallows) swallower = node;
    }
}

void TouchDispatcher::moveFinger(Vec2 location) {
    touch_.previous = std::exchange(touch_.location, location);
}

void TouchDispatcher::move(Vec2 location) {
    moveFinger(location);
    for (const Claim& claim : std::vector(claims_)) {
        if (claim.node->isShown()) notify(claim.listener->moved, touch_);
        if (!std::exchange(touch_.takenOver, false)) continue;
        // The taker leaves the list before cancel empties it, so it is not cancelled itself. With
        // claims A, B and C, when B takes over, A has heard the move and is cancelled, C is
        // cancelled without hearing it, and B alone remains.
        std::erase_if(claims_, [&](const Claim& other) { return other.listener == claim.listener; });
        cancel();
        claims_ = {claim};
        return;
    }
}

void TouchDispatcher::end(Vec2 location) {
    moveFinger(location);
    for (const auto& [node, listener] : std::exchange(claims_, {})) {
        notify(node->isShown() ? listener->ended : listener->cancelled, touch_);
    }
}

void TouchDispatcher::cancel() {
    for (const Claim& claim : std::exchange(claims_, {})) notify(claim.listener->cancelled, touch_);
}

}  // namespace engine
