/*
 * Wraps the touchable part of a key and ties it to its letter. The input sound plays when a touch
 * begins, while the letter is reported only when the touch ends.
 */
#include "Classes/Node/Play/LetterButton.h"

#include "uikit/Layout.h"

LetterButton* LetterButton::create(int letter, TapAction onTap) {
    return make<LetterButton>(letter, std::move(onTap));
}

bool LetterButton::init(int letter, TapAction onTap) {
    letter_ = letter;
    keyButton_ = place(LetterIndicatorButton::create(letter), this);
    // The action is moved into the handler, which owns it from here on.
    keyButton_->onTouch([this, onTap = std::move(onTap)](engine::TouchPhase phase) {
        if (phase == engine::TouchPhase::Began) playSound("input.m4a");
        if (phase == engine::TouchPhase::Ended) letterButtonDidTap(onTap);
    });
    return true;
}

void LetterButton::setContentSize(Size size) {
    Node::setContentSize(size);
    fillParent(keyButton_);
}
