/*
 * Turns touches into movements of a ScrollMotion and places the inner container by its offset. A
 * touch holds the motion, a drag feeds it, and lifting the finger hands it to `letGo`, which a
 * subclass may override. `update` advances it each frame, moves the container and the bar, and
 * reports events. Code that changes the offset or the sizes must end in `placeContainer`, or the
 * container stays where it was.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace engine {
namespace {

/// A finger that has moved less may still be tapping.
constexpr float kDragThreshold = 6;

constexpr Color kScrollBarColor{255, 255, 255, 90};
constexpr float kScrollBarThickness = 3;
constexpr float kScrollBarInset = 12;
constexpr float kScrollBarFadeSeconds = 0.4f;

}  // namespace

ScrollView::ScrollView(Axis axis) : axis_(axis), scrollBar_(ColorLayer::create(kScrollBarColor)) {
    addChild(inner_);
    addChild(scrollBar_);
    scrollBar_->setVisible(false);
    scrollBar_->setOpacity(0);

    setAnchorPoint(kCenter);
    setClipsChildren(true);
    setUpdating(true);
    setTouchListener({
        .began = [this](Touch& touch) { return touchBegan(touch); },
        .moved = [this](Touch& touch) { touchMoved(touch); },
        .ended = [this](Touch&) { touchFinished(); },
        .cancelled = [this](Touch&) { touchFinished(); },
        .swallows = true,
        .watchesChildren = true,
    });
}

ScrollView* ScrollView::create() {
    return make<ScrollView>();
}

void ScrollView::setInnerContainerSize(Size size) {
    // Keeps the size asked for, not the enlarged one: with 300 asked for in a view 400 high the
    // container is 400, and if the view shrinks to 200 it becomes 300, with a range of 100.
    wantedInnerSize_ = size;
    inner_->setContentSize({std::max(size.width, width()), std::max(size.height, height())});
    motion_.setRange(axis_ == Axis::Vertical ? inner_->height() - height() : inner_->width() - width());
    placeContainer();
}

void ScrollView::setContentSize(Size size) {
    Node::setContentSize(size);
    setInnerContainerSize(wantedInnerSize_);
}

void ScrollView::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) touchFinished();
}

void ScrollView::scrollToBottom() {
    if (finger_ == Finger::Up) motion_.glideTo(motion_.range());
}

void ScrollView::jumpTo(float offset) {
    // The rest of a touch in progress is then ignored: its moves return early and its end does not
    // call `letGo`.
    finger_ = Finger::Up;
    motion_.jumpTo(offset);
    placeContainer();
}

void ScrollView::update(float seconds) {
    // Read before `advance`, which may bring the motion to rest, so the end is reported in that
    // one frame and not in later ones.
    const bool movesByItself = finger_ == Finger::Up && !motion_.isResting();
    motion_.advance(seconds);
    placeContainer();
    updateScrollBar(seconds);
    if (!movesByItself) return;
    reportBounce();
    if (motion_.isResting()) report(ScrollEvent::AutoScrollEnded);
}

bool ScrollView::touchBegan(const Touch& touch) {
    if (!enabled_ || !containsWorldPoint(touch.location)) return false;
    finger_ = Finger::Down;
    motion_.hold();
    return true;
}

void ScrollView::touchMoved(Touch& touch) {
    if (finger_ == Finger::Up) return;
    // The first step counts from where the touch began, so the distance travelled under the
    // threshold is not lost.
    const Vec2 from = finger_ == Finger::Dragging ? touch.previous : touch.start;
    const Vec2 moved = convertToNodeSpace(touch.location) - convertToNodeSpace(from);
    // Signed so that the offset grows as the content moves up or to the left.
    const auto [along, across] = axis_ == Axis::Vertical ? Vec2{moved.y, moved.x} : Vec2{-moved.x, moved.y};
    if (finger_ == Finger::Down) {
        // A drag across the axis is left to whatever scrolls that way.
        if (std::abs(along) < std::max(kDragThreshold, std::abs(across))) return;
        finger_ = Finger::Dragging;
        touch.takenOver = true;
    }
    motion_.dragBy(along);
    placeContainer();
    reportBounce();
}

void ScrollView::touchFinished() {
    if (std::exchange(finger_, Finger::Up) != Finger::Up) letGo(motion_);
}

void ScrollView::placeContainer() {
    // For a container 1000 high in a view of 400, y runs from -600 at the top to 0 at offset 600.
    const float atTop = height() - inner_->height();
    inner_->setPosition(axis_ == Axis::Vertical ? Vec2{0, atTop + getOffset()} : Vec2{-getOffset(), atTop});
}

void ScrollView::updateScrollBar(float seconds) {
    if (!scrollBar_->isVisible() || motion_.range() <= 0) return;
    const bool moves = finger_ == Finger::Dragging || motion_.velocity() != 0;
    scrollBarLife_ = moves ? 1 : std::max(0.f, scrollBarLife_ - seconds / kScrollBarFadeSeconds);
    scrollBar_->setOpacity(static_cast<std::uint8_t>(255 * scrollBarLife_));

    const bool vertical = axis_ == Axis::Vertical;
    const float side = vertical ? height() : width();
    // Bar and track shrink alike: a side of 400 and a range of 600 give 0.376 and a bar of 150.4,
    // which travels between 12 and 388.
    const float shrink = (side - 2 * kScrollBarInset) / (side + motion_.range());
    const float length = side * shrink;
    const float middle = kScrollBarInset + getOffset() * shrink + length / 2;
    scrollBar_->setContentSize(vertical ? Size{kScrollBarThickness, length} : Size{length, kScrollBarThickness});
    scrollBar_->setPosition(vertical ? Vec2{width() - kScrollBarThickness, height() - middle}
                                     : Vec2{middle, kScrollBarThickness});
}

void ScrollView::reportBounce() {
    // True for each move or frame spent beyond the bottom, so the event repeats. A horizontal view
    // does not report it, as its y is at most 0.
    if (getInnerContainerPosition().y > 0) report(ScrollEvent::BounceBottom);
}

void ScrollView::report(ScrollEvent event) {
    // The handler may replace itself.
    if (const auto handler = handler_) handler(event);
}

}  // namespace engine
