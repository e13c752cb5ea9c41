#pragma once

#include <optional>

#include "engine/app/View.h"
#include "engine/render/Canvas.h"
#include "engine/render/Sdl.h"

namespace engine {

/// The connection to the display, for as long as it lives. Throws std::runtime_error when there is none.
class Display {
public:
    Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();
};

/// A resizable window with its canvas. Throws std::runtime_error when it cannot be opened.
class DesktopWindow {
public:
    DesktopWindow(const View& view, std::optional<PixelSize> size);

    Canvas& canvas() { return canvas_; }
    /// The world point under a mouse position.
    Vec2 toWorld(int x, int y) const;

private:
    SdlPtr<SDL_Window> window_;
    Canvas canvas_;
};

}  // namespace engine
