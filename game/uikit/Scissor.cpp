#include "uikit/Scissor.h"

#include "engine/render/Canvas.h"

namespace kv {

bool Scissor::init() {
    setAnchorPoint(kCenter);
    return true;
}

void Scissor::visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) {
    renderer.add(beforeCommand_);
    Node::visit(renderer, parentToWorld);
    renderer.add(afterCommand_);
}

void Scissor::onBefore(engine::Canvas& canvas) const {
    const Vec2 corner = getPosition() - getContentSize().at(getAnchorPoint());
    canvas.setClip({getParent()->convertToWorldSpace(corner), getContentSize()});
}

void Scissor::onAfter(engine::Canvas& canvas) {
    canvas.removeClip();
}

}  // namespace kv
