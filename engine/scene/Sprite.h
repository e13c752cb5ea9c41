#pragma once

#include <string_view>

#include "engine/base/Color.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre. It has the picture's natural size until it is given one to stretch it to.
class Sprite : public Node {
public:
    Sprite() { setAnchorPoint(kCenter); }

    /// Without a picture.
    static Sprite* create();
    /// Null when the picture cannot be loaded.
    static Sprite* create(std::string_view file);
    using Node::init;
    bool init(std::string_view file);

    /// A size that was given stays. A picture that cannot be loaded leaves the sprite empty.
    void setTexture(std::string_view file);
    void setTexture(TexturePtr texture);
    const TexturePtr& getTexture() const { return texture_; }
    /// The picture's size in points; zero without one.
    Size getNaturalSize() const;

    void setContentSize(Size size) override;
    void setColor(Color tint) { tint_ = tint; }
    void setGrey(bool grey) { grey_ = grey; }
    bool isGrey() const { return grey_; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    TexturePtr texture_;
    Color tint_;
    bool grey_ = false;
    bool sized_ = false;
};

}  // namespace engine
