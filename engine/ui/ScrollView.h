#pragma once

#include <functional>

#include "engine/input/Touch.h"
#include "engine/scene/Layers.h"
#include "engine/ui/ScrollMotion.h"

namespace engine {

enum class ScrollEvent {
    /// It has moved, and lies beyond its bottom end.
    BounceBottom,
    /// It has come to rest after the finger let go, or after `scrollToBottom`.
    AutoScrollEnded,
};

/// A window on a taller inner container, anchored at its centre. It starts at the top, without bounce or scroll bar.
///
/// It swallows the touches that land on it, and takes over a drag that began on a child.
class ScrollView : public Node {
public:
    ScrollView() : ScrollView(Axis::Vertical) {}

    static ScrollView* create();

    /// What scrolls is added to this node.
    Node* getInnerContainer() const { return inner_; }
    /// Its y is negative above the bottom end, 0 at it, and positive when pulled beyond it.
    Vec2 getInnerContainerPosition() const { return inner_->getPosition(); }
    /// The container is never smaller than the view. The distance scrolled from the top stays.
    void setInnerContainerSize(Size size);
    void setContentSize(Size size) override;

    void setBounceEnabled(bool enabled) { motion_.setBounces(enabled); }
    /// The bar shows while the view moves.
    void setScrollBarEnabled(bool enabled) { scrollBar_->setVisible(enabled); }
    /// Touches pass through a disabled view.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    void scrollToBottom();
    /// Replaces the view's one handler.
    void onScroll(std::function<void(ScrollEvent)> handler) { handler_ = std::move(handler); }

protected:
    enum class Axis { Vertical, Horizontal };

    explicit ScrollView(Axis axis);

    /// Decides how the view goes on when the finger lets go.
    virtual void letGo(ScrollMotion& motion) { motion.coast(); }
    float getOffset() const { return motion_.offset(); }
    void jumpTo(float offset);
    void update(float seconds) override;

private:
    enum class Finger { Up, Down, Dragging };

    bool touchBegan(const Touch& touch);
    void touchMoved(Touch& touch);
    void touchFinished();
    void placeContainer();
    void updateScrollBar(float seconds);
    void reportBounce();
    void report(ScrollEvent event);

    Axis axis_;
    Node* inner_ = Node::create();
    ColorLayer* scrollBar_;
    Size wantedInnerSize_;
    ScrollMotion motion_;
    Finger finger_ = Finger::Up;
    bool enabled_ = true;
    float scrollBarLife_ = 0;
    std::function<void(ScrollEvent)> handler_;
};

}  // namespace engine
