/*
 * Draws plain and shaded rectangles: one queues a fill in its own colour, the other bakes its
 * shades into a texture once, at init, and leaves the drawing to the sprite it extends.
 */
#include "engine/scene/Layers.h"

#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {

ColorLayer* ColorLayer::create(Color color) {
    return make<ColorLayer>(color);
}

bool ColorLayer::init(Color color) {
    color_ = color;
    setAnchorPoint(kCenter);
    return true;
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld) {
    renderer.add(Fill{toWorld.apply(Rect{{}, getContentSize()}), color_.faded(getOpacity())});
}

GradientLayer* GradientLayer::create(Color top, Color bottom) {
    return make<GradientLayer>(top, bottom);
}

bool GradientLayer::init(Color top, Color bottom) {
    constexpr int kShades = 256;
    Image strip({1, kShades});
    for (int y = 0; y < kShades; ++y) {
        const auto shade = [&](std::uint8_t Color::*channel) {
            // Dividing by 255 instead of 256 lets the last row reach the bottom colour exactly:
            // row 0 gives 0 / 255 = 0, row 255 gives 1.
            return static_cast<std::uint8_t>(std::lround(std::lerp(top.*channel, bottom.*channel, y / (kShades - 1.))));
        };
        strip.at(0, y) = {shade(&Color::r), shade(&Color::g), shade(&Color::b), shade(&Color::a)};
    }
    setTexture(std::make_shared<Texture>(std::move(strip)));
    return true;
}

}  // namespace engine
