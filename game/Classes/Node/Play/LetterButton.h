/*
 * Pairs a letter with its touchable button, and passes that letter to the tap action given at
 * creation.
 */
#pragma once

#include <functional>

#include "Classes/Node/Play/LetterIndicatorButton.h"

/// One key of the keyboard.
class LetterButton : public Node {
public:
    using TapAction = std::function<void(int letter)>;

    static LetterButton* create(int letter, TapAction onTap);
    using Node::init;
    bool init(int letter, TapAction onTap);

    void setContentSize(Size size) override;
    int getChar() const { return letter_; }
    LetterIndicatorButton* getLetterIndicator() const { return keyButton_; }
    // Calling an empty `std::function` throws, so `action` must be set. `KeyboardNode` passes a
    // lambda that checks its own action.
    void letterButtonDidTap(const TapAction& action) const { action(letter_); }

private:
    int letter_ = 0;
    LetterIndicatorButton* keyButton_ = nullptr;
};
