#include "uikit/Label.h"

#include "uikit/Widgets.h"

namespace kv {

Label* Label::create() {
    return make<Label>();
}

bool Label::init() {
    constexpr float kDefaultFontSize = 12;
    if (!Layer::init()) return false;
    labelImpl_ = place(systemText({}, kDefaultFontSize), this, {.z = 1});
    return true;
}

void Label::setContentSize(Size size) {
    sizeFixed_ = true;
    Layer::setContentSize(size);
    labelImpl_->setPosition(middle());
}

void Label::setText(std::string_view text) {
    labelImpl_->setString(text);
    updateContentSize();
}

void Label::setTextColor(Color color) {
    labelImpl_->setTextColor(color);
}

void Label::setFontName(std::string_view fontName, LabelType labelType) {
    if (labelType != LabelType::Bitmap) {
        labelImpl_->setFontName(fontName);
        labelType_ = labelType;
    }
    updateContentSize();
}

void Label::setFontSize(float size) {
    if (labelType_ == LabelType::System) labelImpl_->setFontSize(size);
    updateContentSize();
}

void Label::updateContentSize() {
    if (!sizeFixed_) setContentSize(labelImpl_->getContentSize());
}

}  // namespace kv
