#pragma once

#include <memory>

#include "engine/render/Commands.h"
#include "engine/render/Image.h"

struct SDL_Renderer;

namespace engine {

/// Draws at once, in world points, on a window or a surface that shows the visible area scaled and letterboxed.
class Canvas {
public:
    /// Takes over the renderer.
    explicit Canvas(SDL_Renderer* renderer);

    /// Clears the output and fits `visible` into it.
    void beginFrame(Rect visible);
    void present();
    /// What has been drawn since `beginFrame`.
    Image readPixels() const;

    PixelSize getOutputSize() const;
    float getPixelsPerPoint() const { return toPixels_.xAxis.x; }
    /// The world point under an output pixel, as of the last frame.
    Vec2 toWorld(Vec2 pixel) const { return toPixels_.inverse().apply(pixel); }

    void draw(const Quad& quad);
    void draw(const Fill& fill);
    void drawLine(Vec2 from, Vec2 to, float width, Color color);

    /// Nothing is drawn outside `area` until the clip is set again or removed.
    void setClip(Rect area);
    void removeClip() { setClip(visible_); }

private:
    void drawUpright(const Quad& quad);
    void drawTurned(const Quad& quad);

    std::shared_ptr<SDL_Renderer> renderer_;
    Rect visible_;
    Rect clip_;
    Transform toPixels_;
};

}  // namespace engine
