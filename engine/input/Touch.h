#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace engine {

/// The one finger, in world points.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;
    /// A `moved` handler sets this to keep the touch for itself: it is cancelled for every other listener.
    bool takenOver = false;
};

/// A node's touch handlers; all but `began` may be empty.
struct TouchListener {
    /// Asked for every touch, wherever it lands. Only a listener that answers true hears the rest of that touch.
    std::function<bool(Touch&)> began;
    std::function<void(Touch&)> moved;
    std::function<void(Touch&)> ended;
    /// The touch was taken over, or the node was hidden or left the screen.
    std::function<void(Touch&)> cancelled;
    /// A touch that it claims is not offered to what lies below.
    bool swallows = false;
    /// It is asked even about a touch that one of its node's descendants has swallowed.
    bool watchesChildren = false;
};

}  // namespace engine
