#include "uikit/Mask.h"

#include "uikit/Widgets.h"

namespace kv {

Mask* Mask::create(Color color) {
    return make<Mask>(color);
}

bool Mask::init(Color color) {
    bgLayer_ = place(Layer::create(), this);
    swallowButton_ = place(touchArea({}), this);
    setColor(color);
    return true;
}

void Mask::setContentSize(Size size) {
    Node::setContentSize(size);
    fillParent(bgLayer_);
    fillParent(swallowButton_);
}

void Mask::setSwallowButtonAction(std::function<void()> swallowButtonAction) {
    swallowButton_->onTap(std::move(swallowButtonAction));
}

}  // namespace kv
