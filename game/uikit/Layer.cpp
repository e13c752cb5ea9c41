#include "uikit/Layer.h"

#include "uikit/Layout.h"

namespace kv {

Layer* Layer::create() {
    return make<Layer>();
}

bool Layer::init() {
    setAnchorPoint(kCenter);
    colorLayer_ = place(engine::ColorLayer::create(kClear), this);
    return true;
}

void Layer::setContentSize(Size size) {
    Node::setContentSize(size);
    fillParent(colorLayer_);
}

void Layer::setBackgroundColor(Color backgroundColor) {
    colorLayer_->setColor(backgroundColor);
}

}  // namespace kv
