/*
 * Moves a node along a shrinking spiral. startWithTarget records where the node stands, and update
 * turns and shortens that position's offset from a pivot, working from the start each time and not
 * from the step before.
 */
#include "Classes/Node/Board/BlackHoldAction.h"

#include "uikit/Screen.h"
#include "uikit/coordinate.h"

std::unique_ptr<BlackHoldAction> BlackHoldAction::create(float duration, float angle, Vec2 centre, bool flag) {
    auto action = std::make_unique<BlackHoldAction>();
    return action->initWithDuration(duration, angle, centre, flag) ? std::move(action) : nullptr;
}

bool BlackHoldAction::initWithDuration(float duration, float angle, Vec2 centre, bool flag) {
    setDuration(duration);
    angle_ = angle;
    centre_ = centre;
    flag_ = flag;
    return true;
}

void BlackHoldAction::startWithTarget(Node& target) {
    startPosition_ = lastPosition_ = target.getPosition();
}

void BlackHoldAction::update(Node& target, float progress) {
    const float screenWidth = visibleSize().width;
    const float unit = screenWidth / 2;
    const Size board = target.getParent()->getContentSize();
    // On a square board the pivot is the middle. With a screen 400 wide and a board of 340 by 425,
    // it moves by (400 - 500) / 2 = -50 in y.
    const Vec2 pivot = board.center() + Vec2{0, (screenWidth - screenWidth * board.height / board.width) / 2};

    const Vec2 start = startPosition_ - pivot;
    Polar polar = coordinate::polarFromCartesian({start.x, start.y}, unit);
    // With an angle of 270, progress 0.5 has turned the node by 67.5 degrees and halved its
    // distance.
    polar.angle -= engine::toRadians(angle_ * progress) / 2;
    polar.radius *= 1 - progress;
    const Cartesian now = coordinate::cartesianFromPolar(polar, unit);

    // What other actions have moved meanwhile is carried along from the next step on.
    startPosition_ = startPosition_ + (target.getPosition() - lastPosition_);
    // Written only after the shift above, which needs the place that the step before had set.
    lastPosition_ = pivot + Vec2{static_cast<float>(now.x), static_cast<float>(now.y)};
    target.setPosition(lastPosition_);
}
