#pragma once

namespace engine {

/// How far something has been scrolled along one axis, from 0 to its range, and how it moves on by itself.
class ScrollMotion {
public:
    float offset() const { return offset_; }
    /// In points a second.
    float velocity() const { return velocity_; }
    float range() const { return range_; }
    bool isResting() const { return state_ == State::Resting; }

    /// The offset stays until the next `advance`, so content may shrink and grow again without losing its place.
    void setRange(float range) { range_ = range; }
    /// Whether it may pass its ends, to spring back.
    void setBounces(bool bounces) { bounces_ = bounces; }

    void hold();
    void dragBy(float distance);
    /// Lets go at the speed of the drag.
    void coast() { state_ = State::Coasting; }
    void glideTo(float target);
    void jumpTo(float target);

    void advance(float seconds);

private:
    enum class State { Resting, Held, Coasting, Gliding };

    float withinRange(float offset) const;
    void measureDrag(float seconds);
    void slowDown(float seconds);
    void springTo(float target, float seconds);
    void moveTo(float offset);

    State state_ = State::Resting;
    float offset_ = 0;
    float velocity_ = 0;
    float range_ = 0;
    float target_ = 0;
    float draggedThisFrame_ = 0;
    bool bounces_ = false;
};

}  // namespace engine
