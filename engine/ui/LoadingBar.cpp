/*
 * Draws the sprite under a clip rectangle that covers the filled share of its width.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

void LoadingBar::setPercent(float percent) {
    // NaN is caught first, as clamp would let it through.
    percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.f, 100.f);
}

void LoadingBar::draw(Renderer& renderer, const Transform& toWorld) {
    if (percent_ == 0) return;
    renderer.pushClip(toWorld.apply(Rect{{}, {width() * percent_ / 100, height()}}));
    Sprite::draw(renderer, toWorld);
    renderer.popClip();
}

}  // namespace engine
