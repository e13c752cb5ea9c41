#pragma once

#include <utility>
#include <vector>

#include "engine/render/Commands.h"
#include "uikit/Engine.h"

/// Draws bolts above everything else, each in a new jagged shape on every frame.
class lightningNode : public Node {
public:
    static lightningNode* create();

    /// The points are in the parent's space. A bolt stays where it is on screen until `clear`.
    void addlightning(Vec2 from, Vec2 to);
    void clear() { segments_.clear(); }
    std::size_t getBoltCount() const { return segments_.size(); }

protected:
    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

private:
    void onDraw(engine::Canvas& canvas) const;
    static void drawlightning(engine::Canvas& canvas, Vec2 from, Vec2 to, float displacement);

    std::vector<std::pair<Vec2, Vec2>> segments_;
    engine::CustomCommand command_{.globalDepth = 1, .execute = [this](engine::Canvas& canvas) { onDraw(canvas); }};
};
