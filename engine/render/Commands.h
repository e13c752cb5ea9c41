#pragma once

#include <functional>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class Canvas;
class Texture;

enum class Blend { Normal, Additive };

/// A picture stretched over the rectangle from (0, 0) to `size`, which `toWorld` moves, scales and turns.
struct Quad {
    /// Must live until the frame has been drawn. Null draws nothing.
    Texture* texture = nullptr;
    Transform toWorld;
    Size size;
    Color color;
    Blend blend = Blend::Normal;
    bool grey = false;
    /// The picture was made for the display's pixels, as text is: it is drawn pixel for pixel where it nearly fits.
    bool madeToMeasure = false;
};

/// An upright rectangle of one colour, in world points.
struct Fill {
    Rect area;
    Color color;
};

/// Calls back while the frame is drawn. The node that queues it owns it.
struct CustomCommand {
    /// Commands run by rising depth, then in the order queued. Everything else has depth 0.
    float globalDepth = 0;
    std::function<void(Canvas&)> execute;
};

}  // namespace engine
