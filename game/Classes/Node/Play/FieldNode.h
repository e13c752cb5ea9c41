#pragma once

#include <string>
#include <vector>

#include "Classes/Node/Play/LetterSprite.h"

/// The word that the player is typing, with a blinking cursor that can be dragged between its letters.
class FieldNode : public Node {
public:
    /// As a position: after the last letter. Any other position i lies before letter i.
    static constexpr int kEnd = -1;
    static constexpr int kNothingDeleted = -1;

    static FieldNode* create();
    bool init() override;
    void onEnter() override;

    /// Inserts at the cursor. False when the word is as long as it may be.
    bool insertLetter(int letter);
    /// In lower case. False, and nothing inserted, unless it is all letters; what does not fit is dropped.
    bool insertWord(const std::string& word);
    /// Deletes the letter left of the cursor, or of a position, and gives it.
    int deleteLetter() { return deleteLetter(cursorIndex_); }
    int deleteLetter(int index);
    void deleteAll();
    std::string getWord() const;

    /// Throws the text "out of bounds" for a position beyond the word.
    float getInsertStartX(int index) const;
    void updateLetterPositon(int first);
    void updateCursorPosition(int index);
    void cursorFlashStart();
    void cursorFlashStop();

private:
    int count() const { return static_cast<int>(letters_.size()); }
    void moveCursorTo(float x);
    bool onTouchBegan(Vec2 location);
    void onTouchMoved(Vec2 location);
    void onTouchEnded();
    static void onTouchCancelled();

    int cursorIndex_ = kEnd;
    Sprite* cursor_ = nullptr;
    std::vector<LetterSprite*> letters_;
};
