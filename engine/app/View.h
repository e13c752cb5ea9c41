#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {

/// Bits per pixel of the drawing context; they apply where a GPU draws.
struct ContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
    int multisamples = 0;
};

/// The screen as the application sees it: a phone's, whatever the size of the window that shows it.
class View {
public:
    explicit View(std::string title) : title_(std::move(title)) {}

    static void setContextAttributes(ContextAttributes attributes) { contextAttributes_ = attributes; }
    static ContextAttributes getContextAttributes() { return contextAttributes_; }

    const std::string& getTitle() const { return title_; }
    /// In the phone's pixels.
    static constexpr Size getFrameSize() { return {1125, 2436}; }

    /// The design width fills the frame; the visible height follows from the frame's shape.
    void setDesignResolutionFixedWidth(Size design) { designWidth_ = design.width; }
    Rect getVisibleRect() const {
        return {{}, {designWidth_, designWidth_ * getFrameSize().height / getFrameSize().width}};
    }
    /// The phone's pixels to one point.
    float getScale() const { return getFrameSize().width / designWidth_; }

private:
    static inline ContextAttributes contextAttributes_;

    std::string title_;
    float designWidth_ = getFrameSize().width;
};

}  // namespace engine
