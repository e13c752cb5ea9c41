/*
 * Edits a single line at its end while it has the keyboard's focus: typing and deleting change the
 * label's string, and `layOut` then places both labels and the caret. These three exist only after
 * `init`, so sizing and colouring must wait for it.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

#include "engine/input/Touch.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 2;
constexpr float kBlinkPeriod = 1;

}  // namespace

TextField::~TextField() {
    // Takes this pointer back from the keyboard before the field is gone.
    dropFocus();
}

TextField* TextField::create(std::string_view placeholder, float fontSize) {
    return make<TextField>(placeholder, fontSize);
}

bool TextField::init(std::string_view placeholder, float fontSize) {
    text_ = Label::createWithSystemFont({}, {}, fontSize);
    placeholder_ = Label::createWithSystemFont(placeholder, {}, fontSize);
    if (!text_ || !placeholder_) return false;
    text_->setAnchorPoint(kBottomLeft);
    placeholder_->setAnchorPoint(kBottomLeft);
    caret_ = ColorLayer::create(kWhite);
    caret_->setContentSize({kCaretWidth, fontSize * Font::kLineHeight});
    caret_->setAnchorPoint(kBottomLeft);
    caret_->setVisible(false);
    addChild(placeholder_);
    addChild(text_);
    addChild(caret_);

    setAnchorPoint(kCenter);
    setClipsChildren(true);
    setUpdating(true);
    setTouchListener({.began = [this](Touch& touch) { return touchBegan(touch.location); }, .swallows = true});
    return true;
}

void TextField::setTextColor(Color color) {
    text_->setTextColor(color);
    caret_->setColor(color);
}

void TextField::setContentSize(Size size) {
    Node::setContentSize(size);
    layOut();
}

void TextField::onExit() {
    Node::onExit();
    dropFocus();
}

void TextField::arrange(Label& label) const {
    const float centred = (width() - label.width()) / 2;
    const float showingItsEnd = width() - kPadding - label.width();
    // In a field 200 wide a text of 100 is centred at 50, while one of 300 starts at -108, so that
    // its end stays 8 short of the right edge. The placeholder is just centred.
    label.setPosition({&label == text_ ? std::min(centred, showingItsEnd) : centred, (height() - lineHeight()) / 2});
}

void TextField::update(float seconds) {
    blinkTime_ = std::fmod(blinkTime_ + seconds, kBlinkPeriod);
    caret_->setVisible(hasFocus() && blinkTime_ < kBlinkPeriod / 2);
    placeholder_->setVisible(!hasFocus() && getString().empty());
}

void TextField::insertText(std::string_view utf8) {
    const std::string longer = getString() + std::string(utf8);
    // Cuts at the start of a character: 255 bytes plus a two-byte character keep only the 255.
    text_->setString(longer.substr(0, startOfCharacter(longer, kMaxBytes)));
    layOut();
}

void TextField::deleteBackward() {
    const std::string& text = getString();
    // `size() - 1` would wrap round on an empty string.
    if (text.empty()) return;
    text_->setString(text.substr(0, startOfCharacter(text, text.size() - 1)));
    layOut();
}

bool TextField::touchBegan(Vec2 location) {
    if (!containsWorldPoint(location)) return false;
    Keyboard::setFocus(this);
    blinkTime_ = 0;
    return true;
}

void TextField::dropFocus() {
    // Another field may have taken the focus already and must keep it.
    if (hasFocus()) Keyboard::setFocus(nullptr);
}

void TextField::layOut() {
    arrange(*placeholder_);
    arrange(*text_);
    caret_->setPosition(text_->getPosition() + text_->getEndOfText());
    // The caret shows in the first half of each period, so restarting it keeps the caret visible
    // during typing.
    blinkTime_ = 0;
}

}  // namespace engine
