#pragma once

#include <variant>
#include <vector>

#include "engine/render/Commands.h"

namespace engine {

/// The queue of one frame. Nodes fill it while the tree is walked; nothing is drawn until `drawOn`.
class Renderer {
public:
    /// Empties the queue for a display that shows `visible` with so many pixels to the point.
    void beginFrame(Rect visible, float pixelsPerPoint);
    float getPixelsPerPoint() const { return pixelsPerPoint_; }
    /// False when nothing inside this world rectangle could be seen.
    bool canSee(Rect area) const { return clips_.back().overlaps(area); }

    void add(const Quad& quad);
    void add(const Fill& fill);
    void add(const CustomCommand& command);
    /// Clips nest.
    void pushClip(Rect area);
    void popClip();

    void drawOn(Canvas& canvas) const;

private:
    struct Clip {
        Rect area;
    };
    using Command = std::variant<Quad, Fill, Clip, const CustomCommand*>;

    /// As a film does that fills the screen; what it hides then needs neither decoding nor drawing.
    bool hidesAllBelow(const Quad& quad, Rect area) const;

    std::vector<Command> commands_;
    std::vector<const CustomCommand*> otherDepths_;  // sorted by depth
    std::vector<Rect> clips_;
    float pixelsPerPoint_ = 1;
};

}  // namespace engine
