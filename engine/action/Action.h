#pragma once

#include <memory>
#include <optional>

namespace engine {

class Node;

/// One run of an action on a node.
struct Playback {
    Node& target;
    /// May turn true inside any callback; no further step runs after that.
    bool stopped = false;
};

/// A change to a node over time. The node that runs it owns it.
class Action {
public:
    virtual ~Action() = default;

    /// Plays `seconds` more. Once finished, it answers the time that it did not use and is ready to play again.
    virtual std::optional<float> advance(Playback& playback, float seconds) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

/// An action that maps a fixed duration onto a progress from 0 to 1. Derive from it for a motion of your own.
class IntervalAction : public Action {
public:
    using Easing = float (*)(float progress);

    explicit IntervalAction(float duration = 0) : duration_(duration) {}

    void setDuration(float seconds) { duration_ = seconds; }
    void setEasing(Easing easing) { easing_ = easing; }

    std::optional<float> advance(Playback& playback, float seconds) final;

protected:
    /// Runs before the first `update` of each play.
    virtual void startWithTarget(Node& /*target*/) {}
    virtual void update(Node& /*target*/, float /*progress*/) {}

private:
    float duration_;
    double elapsed_ = 0;
    bool started_ = false;
    Easing easing_ = nullptr;
};

using IntervalPtr = std::unique_ptr<IntervalAction>;

}  // namespace engine
