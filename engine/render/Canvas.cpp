/*
 * Turns quads, fills and lines in world points into SDL calls in output pixels. `beginFrame` sets
 * the transform and the visible area that clipping and drawing then read, so it comes first in a
 * frame. An upright quad is snapped to whole pixels, trimmed to the clip and copied from a
 * rendition of fitting size. A turned or mirrored one keeps its fractional place and goes through
 * SDL's rotating copy.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Sdl.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// A bigger rendition than this costs more memory than it saves time.
constexpr long kMaxEnlargedPixels = 4'000'000;
/// The software renderer turns all of a picture in memory, however little of it shows. A longer one is left out.
constexpr float kMaxTurnedScreens = 3;

// Halves round up on both sides of zero, 2.5 to 3 and -2.5 to -2. Without the clamp a far-off
// value would not fit the int, and the cast would be undefined.
int nearest(float value) {
    constexpr float kFarOutside = 1e6f;
    return static_cast<int>(std::floor(std::clamp(value, -kFarOutside, kFarOutside) + 0.5f));
}

/// Rounds each edge, so that rectangles that meet in points meet in pixels.
SDL_Rect snap(Rect pixels) {
    // A rectangle from 0.4 to 1.6 becomes 0 to 2, two pixels wide; its width of 1.2, rounded by
    // itself, would leave a gap before a neighbour that starts at 1.6.
    const int x = nearest(pixels.left());
    const int y = nearest(pixels.bottom());
    return {x, y, nearest(pixels.right()) - x, nearest(pixels.top()) - y};
}

/// The size of rendition to scale down from: the picture's own, divided by the root of two as often as it can be.
/// An animated size thus needs only a few.
PixelSize sizeToScaleFrom(PixelSize image, float width, float height) {
    const auto step = [](int full, float wanted) {
        // For 1000 pixels shown at 300, log2 of 3.33 is 1.74, which gives 1.5 halvings and a side
        // of 354. A wanted side above the full one gives a negative count, which becomes 0 and
        // keeps the full side.
        const float halvings = std::floor(2 * std::log2(static_cast<float>(full) / std::max(wanted, 1.f))) / 2;
        return std::max(1, nearest(static_cast<float>(full) / std::exp2(std::max(halvings, 0.f))));
    };
    return {step(image.width, width), step(image.height, height)};
}

PixelSize renditionSize(const Quad& quad, const SDL_Rect& target) {
    const PixelSize image = quad.texture->getPixelSize();
    if (quad.madeToMeasure) return image;
    // A quad with no scale of its own gets a rendition of the exact target size, so the copy need
    // not scale. Other scales, which may change with every frame, share the coarser steps.
    const bool unscaled = quad.toWorld.xAxis.x == 1 && quad.toWorld.yAxis.y == 1;
    if (unscaled && static_cast<long>(target.w) * target.h <= kMaxEnlargedPixels) return {target.w, target.h};
    return sizeToScaleFrom(image, static_cast<float>(target.w), static_cast<float>(target.h));
}

/// Cuts a stretched copy down to the part inside `clip`; the software renderer would stretch all of it first.
void trim(SDL_Rect& source, SDL_Rect& target, const SDL_Rect& clip) {
    const auto trimAxis = [](int& from, int& fromLength, int& to, int& toLength, int low, int length) {
        // With 100 source pixels on 200 target pixels from -50, and a clip from 0 to 100, the zoom
        // is 2: 25 source pixels go at each end and the target becomes 0 to 100. The casts drop
        // fractions, so a pixel that shows in part stays, and the clamps leave at least one.
        const double zoom = static_cast<double>(toLength) / fromLength;
        const int before = std::clamp(static_cast<int>((low - to) / zoom), 0, fromLength - 1);
        const int behind =
            std::clamp(static_cast<int>((to + toLength - low - length) / zoom), 0, fromLength - 1 - before);
        from += before;
        fromLength -= before + behind;
        to += static_cast<int>(before * zoom);
        toLength -= static_cast<int>(before * zoom) + static_cast<int>(behind * zoom);
    };
    trimAxis(source.x, source.w, target.x, target.w, clip.x, clip.w);
    trimAxis(source.y, source.h, target.y, target.h, clip.y, clip.h);
}

// A rendition is kept between draws and carries these settings along, so all of them are set each
// time. It has been made before this runs, so `isOpaque` already reflects the decoded file. A
// turned picture must blend, as it does not fill its upright rectangle.
SDL_Texture* styled(SDL_Texture* texture, const Quad& quad, bool coversItsRectangle) {
    const bool opaque = coversItsRectangle && quad.texture->isOpaque() && quad.color.a == 255;
    const SDL_BlendMode normal = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_SetTextureBlendMode(texture, quad.blend == Blend::Additive ? SDL_BLENDMODE_ADD : normal);
    SDL_SetTextureColorMod(texture, quad.color.r, quad.color.g, quad.color.b);
    SDL_SetTextureAlphaMod(texture, quad.color.a);
    return texture;
}

void useColor(SDL_Renderer* renderer, Color color) {
    SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
}

}  // namespace

Canvas::Canvas(SDL_Renderer* renderer) : renderer_(renderer, SdlDeleter{}) {}

PixelSize Canvas::getOutputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    return size;
}

void Canvas::beginFrame(Rect visible) {
    const PixelSize pixels = getOutputSize();
    const Size output{static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
    // The smaller ratio lets the whole area fit: 960 by 640 points on 1920 by 1080 pixels give
    // 1.6875, not 2, and leave 150 black pixels on either side.
    const float scale = std::min(output.width / visible.size.width, output.height / visible.size.height);
    toPixels_ = {{scale, 0}, {0, -scale}, {}};
    // The origin is still zero here, so the difference is the shift that centres the scaled area.
    // World y points up and SDL's down, hence the negative axis.
    toPixels_.origin = output.center() - toPixels_.apply(visible.center());
    visible_ = visible;

    useColor(renderer_.get(), kBlack);
    SDL_RenderClear(renderer_.get());
    removeClip();
}

void Canvas::present() {
    SDL_RenderPresent(renderer_.get());
}

Image Canvas::readPixels() const {
    Image image(getOutputSize());
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), image.pitch());
    return image;
}

void Canvas::setClip(Rect area) {
    clip_ = area.intersection(visible_);
    SDL_Rect pixels = snap(toPixels_.apply(clip_));
    // SDL reads an empty clip as none at all.
    if (SDL_RectEmpty(&pixels)) pixels = {-1, -1, 1, 1};
    SDL_RenderSetClipRect(renderer_.get(), &pixels);
}

void Canvas::draw(const Quad& quad) {
    const auto& [xAxis, yAxis, origin] = quad.toWorld;
    if (xAxis.y == 0 && yAxis.x == 0 && xAxis.x > 0 && yAxis.y > 0) {
        drawUpright(quad);
    } else {
        drawTurned(quad);
    }
}

void Canvas::drawUpright(const Quad& quad) {
    SDL_Rect target = snap((toPixels_ * quad.toWorld).apply(Rect{{}, quad.size}));
    // An empty target would give `trim` a zoom of zero to divide by.
    if (SDL_RectEmpty(&target)) return;
    const PixelSize size = renditionSize(quad, target);
    SDL_Rect source{0, 0, size.width, size.height};
    // Snapping can leave the target a pixel off the picture's size; taking over that size makes
    // the zoom exactly 1.
    if (quad.madeToMeasure && std::abs(target.w - source.w) <= 1 && std::abs(target.h - source.h) <= 1) {
        target.w = source.w;
        target.h = source.h;
    }
    trim(source, target, snap(toPixels_.apply(clip_)));
    SDL_Texture* texture = styled(quad.texture->rendition(renderer_, size, quad.grey), quad, true);
    SDL_RenderCopy(renderer_.get(), texture, &source, &target);
}

void Canvas::drawTurned(const Quad& quad) {
    const Transform transform = toPixels_ * quad.toWorld;
    const Size extent{transform.xAxis.length() * quad.size.width, transform.yAxis.length() * quad.size.height};
    const Vec2 corner = transform.apply(quad.size.center()) - extent.center();
    const SDL_FRect target{corner.x, corner.y, extent.width, extent.height};
    const PixelSize output = getOutputSize();
    const float longest = kMaxTurnedScreens * static_cast<float>(std::max(output.width, output.height));
    // Put as a negation, the test also turns away a size that is not a number.
    if (!(target.w >= 1 && target.h >= 1 && target.w <= longest && target.h <= longest)) return;

    const double degrees = std::atan2(transform.xAxis.y, transform.xAxis.x) / toRadians(1);
    // `toPixels_` flips y, so an unmirrored quad has a negative determinant here and a mirrored
    // one a positive. A left-right mirror gives 180 degrees and a vertical flip, which together
    // swap left and right.
    const bool mirrored = transform.xAxis.x * transform.yAxis.y > transform.xAxis.y * transform.yAxis.x;
    const PixelSize size = sizeToScaleFrom(quad.texture->getPixelSize(), target.w, target.h);
    SDL_Texture* texture = styled(quad.texture->rendition(renderer_, size, quad.grey), quad, false);
    SDL_RenderCopyExF(renderer_.get(), texture, nullptr, &target, degrees, nullptr,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void Canvas::draw(const Fill& fill) {
    const SDL_Rect pixels = snap(toPixels_.apply(fill.area));
    useColor(renderer_.get(), fill.color);
    if (!SDL_RectEmpty(&pixels)) SDL_RenderFillRect(renderer_.get(), &pixels);
}

void Canvas::drawLine(Vec2 from, Vec2 to, float width, Color color) {
    const float length = (to - from).length();
    if (length == 0) return;
    // At right angles to the line and half its width long: from (0, 0) to (10, 0) at width 4 it is
    // (0, 2).
    const Vec2 side = Vec2{from.y - to.y, to.x - from.x} * (width / 2 / length);
    const auto vertex = [&](Vec2 world) {
        const Vec2 pixel = toPixels_.apply(world);
        return SDL_Vertex{{pixel.x, pixel.y}, {color.r, color.g, color.b, color.a}, {}};
    };
    const std::array corners{vertex(from + side), vertex(from - side), vertex(to - side), vertex(to + side)};
    constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
    useColor(renderer_.get(), color);
    SDL_RenderGeometry(renderer_.get(), nullptr, corners.data(), corners.size(), kTriangles.data(), kTriangles.size());
}

}  // namespace engine
