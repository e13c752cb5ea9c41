#pragma once

#include "Classes/Node/Play/LetterSprite.h"
#include "uikit/Button.h"

inline constexpr float LetterButtonWidth = 88.f / 3;
inline constexpr float LetterButtonHeight = 115.f / 3;
/// A key takes touches this far above and below its picture.
inline constexpr float KeyboardNodeButtonVerticalExpand = 7;

/// The touchable part of a key. While it is pressed, a pop-up shows its letter above the finger.
class LetterIndicatorButton : public kv::Button {
public:
    static LetterIndicatorButton* create(int letter);
    using Button::init;
    bool init(int letter);

    void setContentSize(Size size) override;
    /// Looks pressed for a while.
    void showIndicator(float seconds);

protected:
    // These pass over the kit button's zoom.
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

private:
    void showPressed(bool pressed);
    void layOutLetter(float sink);

    LetterSprite* letterImage_ = nullptr;
    Sprite* popUp_ = nullptr;
};
