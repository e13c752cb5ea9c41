/*
 * Collects a frame's drawing commands in order and replays them on a canvas. Quads and fills
 * outside the current clip are dropped as they arrive, and clip changes are queued among them so
 * that the replay meets them at the same point. `beginFrame` must come before anything is added,
 * since it lays down the screen as the outermost clip.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

namespace engine {

void Renderer::beginFrame(Rect visible, float pixelsPerPoint) {
    commands_.clear();
    otherDepths_.clear();
    clips_.assign(1, visible);
    pixelsPerPoint_ = pixelsPerPoint;
}

void Renderer::add(const Quad& quad) {
    if (!quad.texture || quad.color.a == 0 || quad.size.width <= 0 || quad.size.height <= 0) return;
    const Rect area = quad.toWorld.apply(Rect{{}, quad.size});
    // Fills, clips and callbacks stay in the queue; just the quads below are dropped.
    if (hidesAllBelow(quad, area))
        std::erase_if(commands_, [](const Command& below) { return std::holds_alternative<Quad>(below); });
    if (canSee(area)) commands_.emplace_back(quad);
}

bool Renderer::hidesAllBelow(const Quad& quad, Rect area) const {
    const bool solid = quad.texture->isOpaque() && quad.color.a == 255 && quad.blend == Blend::Normal;
    const Rect screen = clips_.front();
    // A turned quad's bounding area can cover the screen while its corners leave gaps, and a
    // pushed clip would cut the quad short, so both rule it out.
    return solid && quad.toWorld.xAxis.y == 0 && clips_.size() == 1 && area.intersection(screen) == screen;
}

void Renderer::add(const Fill& fill) {
    if (fill.color.a > 0 && canSee(fill.area)) commands_.emplace_back(fill);
}

void Renderer::add(const CustomCommand& command) {
    // The queue holds the command's address, so the command must stay alive and in place until
    // `drawOn` is done.
    if (command.globalDepth == 0) {
        commands_.emplace_back(&command);
        return;
    }
    const auto place = std::ranges::upper_bound(otherDepths_, command.globalDepth, {}, &CustomCommand::globalDepth);
    otherDepths_.insert(place, &command);
}

void Renderer::pushClip(Rect area) {
    clips_.push_back(clips_.back().intersection(area));
    commands_.emplace_back(Clip{clips_.back()});
}

void Renderer::popClip() {
    // Queues the outer clip again, as the canvas knows just one at a time. Each pop needs its
    // push, or the screen's own entry would go.
    clips_.pop_back();
    commands_.emplace_back(Clip{clips_.back()});
}

void Renderer::drawOn(Canvas& canvas) const {
    struct Draw {
        Canvas& canvas;
        void operator()(const Quad& quad) const { canvas.draw(quad); }
        void operator()(const Fill& fill) const { canvas.draw(fill); }
        void operator()(const Clip& clip) const { canvas.setClip(clip.area); }
        void operator()(const CustomCommand* command) const { command->execute(canvas); }
    };
    const Draw draw{canvas};
    // Splits the sorted list after the negative depths: with -1 and 2 queued, -1 runs before
    // `commands_` and 2 after it.
    const auto above = std::ranges::upper_bound(otherDepths_, 0.f, {}, &CustomCommand::globalDepth);
    std::for_each(otherDepths_.begin(), above, draw);
    for (const Command& command : commands_) std::visit(draw, command);
    std::for_each(above, otherDepths_.end(), draw);
}

}  // namespace engine
