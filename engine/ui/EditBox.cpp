/*
 * Keeps a background picture stretched to the field and wraps the text inside its padding.
 */
#include "engine/ui/EditBox.h"

#include <algorithm>

namespace engine {

EditBox* EditBox::create(std::string_view background, std::string_view placeholder, float fontSize) {
    return make<EditBox>(background, placeholder, fontSize);
}

bool EditBox::init(std::string_view background, std::string_view placeholder, float fontSize) {
    // The override of setContentSize needs background_, so it is made before the base is set up.
    background_ = Sprite::create();
    background_->setTexture(background);
    background_->setAnchorPoint(kBottomLeft);
    addChild(background_);
    return TextField::init(placeholder, fontSize);
}

void EditBox::setContentSize(Size size) {
    TextField::setContentSize(size);
    background_->setContentSize(size);
}

void EditBox::arrange(Label& label) const {
    label.setWrapWidth(width() - 2 * kPadding);
    // Read after wrapping, which can change the label's height. At height 100 and padding 10, 30
    // of text stands at 60, while 95 is held at 10.
    const float hangingFromTop = height() - kPadding - std::max(label.height(), lineHeight());
    label.setPosition({kPadding, std::max(hangingFromTop, kPadding)});
}

}  // namespace engine
