#include "uikit/MultiAdButton.h"

#include "uikit/Widgets.h"

MultiAdButton* MultiAdButton::create(int multiple) {
    return make<MultiAdButton>(multiple);
}

bool MultiAdButton::init(int multiple) {
    if (!Button::init("button_bg_large_orange.png", {}, {})) return false;
    const bool single = multiple == 1;
    iconSprite_ = place(picture("button_ad.png"), this, {.size = {22, 21}, .anchor = kLeft});
    textLabel_ = place(titleText("GET", 24), this, {.anchor = kLeft});
    multipleBg_ =
        place(picture("button_multiple_bg.png"), this, {.size = {47, 55}, .anchor = kTopRight, .hidden = single});
    multipleLabel_ = place(titleText({}, 30), this, {.anchor = kTop, .hidden = single});
    setMultiple(multiple);
    return true;
}

void MultiAdButton::setContentSize(Size size) {
    Button::setContentSize(size);
    layoutNodes();
}

void MultiAdButton::setTitleText(std::string_view text) {
    textLabel_->setString(text);
    layoutNodes();
}

void MultiAdButton::setMultiple(int multiple) {
    multiple_ = multiple;
    multipleLabel_->setString("x" + std::to_string(multiple));
}

void MultiAdButton::layoutNodes() {
    const float midline = height() / 2;
    if (multiple_ == 1) {
        const float iconAndGap = iconSprite_->width() + 8;
        iconSprite_->setPosition({(width() - iconAndGap - textLabel_->width()) / 2, midline});
        textLabel_->setPosition({iconSprite_->x() + iconAndGap, midline - 2});
    } else {
        iconSprite_->setPosition({23, midline});
        textLabel_->setPosition({52, midline});
    }
    multipleBg_->setPosition({width() - 8, height() - 2});
    multipleLabel_->setPosition({multipleBg_->x() - multipleBg_->width() / 2, height() - 12});
}
