#pragma once

#include "engine/render/Commands.h"
#include "uikit/Engine.h"

namespace kv {

/// Draws its children only inside its own rectangle, taken without any scale. Scissors do not nest.
class Scissor : public Node {
public:
    bool init() override;
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

private:
    void onBefore(engine::Canvas& canvas) const;
    static void onAfter(engine::Canvas& canvas);

    engine::CustomCommand beforeCommand_{.execute = [this](engine::Canvas& canvas) { onBefore(canvas); }};
    engine::CustomCommand afterCommand_{.execute = onAfter};
};

}  // namespace kv
