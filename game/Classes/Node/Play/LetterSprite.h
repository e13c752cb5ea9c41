#pragma once

#include "uikit/Engine.h"

/// The picture of one letter.
class LetterSprite : public Sprite {
public:
    enum class Type { Key, Field };

    /// Blank when the letter has no picture, which is logged.
    static LetterSprite* create(int letter, Type type);
    using Sprite::init;
    bool init(int letter, Type type);

    char getChar() const { return letter_; }

private:
    char letter_ = 0;
};
