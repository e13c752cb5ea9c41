#include "engine/action/Action.h"

#include <algorithm>

namespace engine {
namespace {

// Fifteen frames of 1/60 s must end a wait of 0.25 s, although neither number is exact.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

std::optional<float> IntervalAction::advance(Playback& playback, float seconds) {
    if (!started_) {
        started_ = true;
        elapsed_ = 0;
        startWithTarget(playback.target);
    }
    elapsed_ += seconds;
    if (elapsed_ + kTimeTolerance < duration_) {
        const auto progress = static_cast<float>(elapsed_ / duration_);
        update(playback.target, easing_ ? easing_(progress) : progress);
        return std::nullopt;
    }
    update(playback.target, 1);
    started_ = false;
    return std::clamp(static_cast<float>(elapsed_ - duration_), 0.f, seconds);
}

}  // namespace engine
