/*
 * Chooses a letter's texture by building its file name from the type and the letter's case.
 */
#include "Classes/Node/Play/LetterSprite.h"

LetterSprite* LetterSprite::create(int letter, Type type) {
    return make<LetterSprite>(letter, type);
}

bool LetterSprite::init(int letter, Type type) {
    letter_ = static_cast<char>(letter);
    // For a `Field`, 'a' gives letter_lower_a.png and 'A' gives letter_upper_A.png, since capitals
    // come before 'a' in ASCII.
    const std::string family = type == Type::Key ? "letter_light_lower_"
                               : letter >= 'a'   ? "letter_lower_"
                                                 : "letter_upper_";
    setTexture(family + letter_ + ".png");
    return true;
}
