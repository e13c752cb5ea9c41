#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A rectangle of one colour, anchored at its centre.
class ColorLayer : public Node {
public:
    static ColorLayer* create(Color color);
    using Node::init;
    bool init(Color color);

    Color getColor() const { return color_; }
    void setColor(Color color) { color_ = color; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Color color_;
};

/// A rectangle that shades from one colour at the top to another at the bottom, anchored at its centre.
class GradientLayer : public Sprite {
public:
    static GradientLayer* create(Color top, Color bottom);
    using Sprite::init;
    bool init(Color top, Color bottom);
};

}  // namespace engine
