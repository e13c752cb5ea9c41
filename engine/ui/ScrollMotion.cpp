/*
 * Moves a scroll offset in one of four states: resting, held by a finger, coasting after it, or
 * gliding to a target. `dragBy` and `jumpTo` shift the offset at once; the other movement happens
 * in `advance`, frame by frame. Drags, coasting and the spring all go through `moveTo`, which
 * enforces the ends when bouncing is off.
 */
#include "engine/ui/ScrollMotion.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Mix.h"

namespace engine {
namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 2.8f;
constexpr float kSpring = 16;
constexpr float kForgettingOfDrag = 25;

constexpr float kDragShareBeyondEnds = 0.5f;
constexpr float kRestingSpeed = 10;
constexpr float kRestingDistance = 0.5f;

}  // namespace

void ScrollMotion::hold() {
    state_ = State::Held;
    // Clears the old speed and travel, so that an earlier throw does not leak into the speed of
    // this drag.
    velocity_ = draggedThisFrame_ = 0;
}

void ScrollMotion::dragBy(float distance) {
    // The finger's own travel is mapped, so the result does not depend on how the drag is cut into moves.
    const auto stretched = [this](float offset, float share) { return mix(withinRange(offset), offset, share); };
    const float before = offset_;
    // With a range of 100, an offset of 110 stands for 120 of finger travel; 20 more makes 140,
    // shown as 120.
    moveTo(stretched(stretched(offset_, 1 / kDragShareBeyondEnds) + distance, kDragShareBeyondEnds));
    // Counts the movement that took place, so pushing against an end without bounce adds no speed.
    draggedThisFrame_ += offset_ - before;
}

void ScrollMotion::glideTo(float target) {
    state_ = State::Gliding;
    target_ = target;
}

void ScrollMotion::jumpTo(float target) {
    state_ = State::Resting;
    offset_ = withinRange(target);
    velocity_ = 0;
}

void ScrollMotion::advance(float seconds) {
    switch (state_) {
        case State::Resting:
            return jumpTo(offset_);
        case State::Held:
            return measureDrag(seconds);
        case State::Coasting:
            return offset_ == withinRange(offset_) ? slowDown(seconds) : springTo(withinRange(offset_), seconds);
        case State::Gliding:
            return springTo(withinRange(target_), seconds);
    }
}

float ScrollMotion::withinRange(float offset) const {
    return std::clamp(offset, 0.f, range_);
}

void ScrollMotion::measureDrag(float seconds) {
    if (seconds <= 0) return;
    // At 60 frames a second the old speed keeps a weight of about 0.66, so a finger that pauses
    // before lifting throws little.
    velocity_ = mix(std::exchange(draggedThisFrame_, 0) / seconds, velocity_, std::exp(-kForgettingOfDrag * seconds));
}

void ScrollMotion::slowDown(float seconds) {
    const float slower = velocity_ * std::exp(-kFriction * seconds);
    // The exact integral of the decaying speed, whatever the frame length: a throw at 280 covers
    // about 96 points before its speed falls to 10.
    const float distance = (std::exchange(velocity_, slower) - slower) / kFriction;
    moveTo(offset_ + distance);
    if (std::abs(velocity_) < kRestingSpeed) jumpTo(offset_);
}

/// A critically damped spring, solved exactly, so that a long frame cannot throw it off.
void ScrollMotion::springTo(float target, float seconds) {
    const float stretch = offset_ - target;
    const float push = (velocity_ + kSpring * stretch) * seconds;
    const float decay = std::exp(-kSpring * seconds);
    velocity_ = (velocity_ - kSpring * push) * decay;
    moveTo(target + (stretch + push) * decay);
    // Needs both nearness and slowness, since a spring that passes its target fast is near it too.
    if (std::abs(offset_ - target) < kRestingDistance && std::abs(velocity_) < kRestingSpeed) jumpTo(target);
}

void ScrollMotion::moveTo(float offset) {
    offset_ = bounces_ ? offset : withinRange(offset);
    if (offset_ != offset) velocity_ = 0;
}

}  // namespace engine
