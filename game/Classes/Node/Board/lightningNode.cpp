/*
 * Keeps bolts as pairs of end points in world space and rebuilds their shapes while drawing.
 * `draw` queues the command, the command runs `onDraw`, and that splits the stored pairs
 * recursively at displaced midpoints. No shape is kept between draws.
 */
#include "Classes/Node/Board/lightningNode.h"

#include <cstdlib>

#include "engine/render/Canvas.h"

namespace {

constexpr float kStraightBelow = 5;
constexpr Color kGlow{88, 249, 255};

/// From -0.5 to 0.5.
float jitter() {
    // The factor is 2^-31, so the range holds where `RAND_MAX` is 2^31 - 1.
    return static_cast<float>(std::rand()) * 0x1p-31f - 0.5f;
}

/// The widths are in the phone's pixels.
void drawStraightPiece(engine::Canvas& canvas, Vec2 from, Vec2 to) {
    const float pixel = 1 / Director::getInstance()->getView()->getScale();
    // Both lines share one draw, so the glow stays 2 pixels wider than the core: 7 to 10 against 5
    // to 8.
    const auto extra = static_cast<float>(std::rand() % 4);
    canvas.drawLine(from, to, (extra + 7) * pixel, kGlow);
    canvas.drawLine(from, to, (extra + 5) * pixel, kWhite);
}

}  // namespace

lightningNode* lightningNode::create() {
    return make<lightningNode>();
}

void lightningNode::addlightning(Vec2 from, Vec2 to) {
    // The conversion goes through the parent, so the node must already have one.
    segments_.emplace_back(getParent()->convertToWorldSpace(from), getParent()->convertToWorldSpace(to));
}

void lightningNode::draw(engine::Renderer& renderer, const engine::Transform&) {
    renderer.add(command_);
}

void lightningNode::onDraw(engine::Canvas& canvas) const {
    for (const auto& [from, to] : segments_) drawlightning(canvas, from, to, (to - from).length() / 2);
}

void lightningNode::drawlightning(engine::Canvas& canvas, Vec2 from, Vec2 to, float displacement) {
    // A bolt 100 long starts at 50 and halves to 25, 12.5, 6.25 and 3.125: four splits, 16 pieces.
    if (displacement < kStraightBelow) return drawStraightPiece(canvas, from, to);
    const Vec2 midpoint = (from + to) * 0.5f + Vec2{jitter(), jitter()} * displacement;
    drawlightning(canvas, from, midpoint, displacement / 2);
    drawlightning(canvas, to, midpoint, displacement / 2);
}
