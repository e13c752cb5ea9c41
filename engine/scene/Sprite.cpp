/*
 * Shows a texture stretched over the node's content size, and takes that size from the texture
 * until a caller gives one.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create() {
    return make<Sprite>();
}

Sprite* Sprite::create(std::string_view file) {
    return make<Sprite>(file);
}

bool Sprite::init(std::string_view file) {
    setTexture(file);
    return texture_ != nullptr;
}

void Sprite::setTexture(std::string_view file) {
    setTexture(TextureCache::getInstance()->load(file));
}

void Sprite::setTexture(TexturePtr texture) {
    texture_ = std::move(texture);
    // Names the base setter, because the override would set sized_ and so keep later pictures from
    // bringing their own size.
    if (!sized_) Node::setContentSize(getNaturalSize());
}

Size Sprite::getNaturalSize() const {
    return texture_ ? texture_->getNaturalSize() : Size{};
}

void Sprite::setContentSize(Size size) {
    sized_ = true;
    Node::setContentSize(size);
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    renderer.add(Quad{.texture = texture_.get(),
                      .toWorld = toWorld,
                      .size = getContentSize(),
                      .color = tint_.faded(getOpacity()),
                      .grey = grey_});
}

}  // namespace engine
