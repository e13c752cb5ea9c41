/*
 * Draws a key's letter and the pop-up above it, and switches both with the button's press state.
 * The three state handlers and `showIndicator` all end in `showPressed`, which sinks the letter
 * and shows the pop-up, or undoes both.
 */
#include "Classes/Node/Play/LetterIndicatorButton.h"

#include "data/Store.h"
#include "uikit/Widgets.h"

LetterIndicatorButton* LetterIndicatorButton::create(int letter) {
    return make<LetterIndicatorButton>(letter);
}

bool LetterIndicatorButton::init(int letter) {
    if (!Button::init("keyboard_key_bg_normal.png", "keyboard_key_bg_highlight.png", {})) return false;
    letterImage_ = place(LetterSprite::create(letter, LetterSprite::Type::Key), this, {.scale = 0.8f});
    popUp_ = place(picture("keyboard_indicator_bg.png"), this, {.size = {41, 56}, .anchor = kBottom, .hidden = true});
    place(LetterSprite::create(letter, LetterSprite::Type::Key), popUp_, {.at = popUp_->middle()});
    return true;
}

void LetterIndicatorButton::setContentSize(Size size) {
    Button::setContentSize(size);
    layOutLetter(0);
    // The pop-up is anchored at its bottom, so it stands 5 above the key's touch area.
    popUp_->setPosition({size.width / 2, size.height + 5});
}

void LetterIndicatorButton::layOutLetter(float sink) {
    // The touch area is 7 taller than the picture at each end, and that is taken off here. A key
    // of 29.33 by 52.33 gives 29.33 by 38.33 at rest; with a sink of 1 it gives 27.33 by 36.33,
    // one lower.
    arrange(letterImage_, {.size = {width() - 2 * sink, height() - 2 * (KeyboardNodeButtonVerticalExpand + sink)},
                           .at = middle() - Vec2{0, sink}});
}

void LetterIndicatorButton::showIndicator(float seconds) {
    // Runs the press handlers directly, with no touch involved.
    onPressStateChangedToPressed();
    runAction(after(seconds, [this] { onPressStateChangedToNormal(); }));
}

/// A beginner's pop-up would hide the guide's finger.
void LetterIndicatorButton::showPressed(bool pressed) {
    if (Store::getStore()->isNoob()) return;
    layOutLetter(pressed ? 1 : 0);
    popUp_->setVisible(pressed);
}

// NOLINTBEGIN(bugprone-parent-virtual-call): a key does not zoom

void LetterIndicatorButton::onPressStateChangedToNormal() {
    engine::Button::onPressStateChangedToNormal();
    showPressed(false);
}

void LetterIndicatorButton::onPressStateChangedToPressed() {
    engine::Button::onPressStateChangedToPressed();
    showPressed(true);
}

// A key can be disabled while its pop-up is up, so this state clears it too.
void LetterIndicatorButton::onPressStateChangedToDisabled() {
    engine::Button::onPressStateChangedToDisabled();
    showPressed(false);
}

// NOLINTEND(bugprone-parent-virtual-call)
