/*
 * Keeps the letter sprites in word order, together with a cursor index that is either `kEnd` or
 * the letter the cursor stands before. Inserting and deleting change the list first, then lay out
 * the letters from the changed place on, which also puts the cursor back. A drag moves only the
 * cursor's picture; the index is settled when the touch ends.
 */
#include "Classes/Node/Play/FieldNode.h"

#include <algorithm>
#include <cctype>
#include <iostream>

#include "data/Config.h"
#include "data/Store.h"
#include "uikit/Widgets.h"

namespace {

constexpr float kLetterScale = 0.4f;
constexpr float kLeftMargin = 10;
// Each letter is drawn this far over the one before it.
constexpr float kOverlap = 2;
constexpr float kCursorReach = 22;

// Takes an unsigned character because `std::isalpha` is undefined for negative values other than
// EOF.
bool isLetter(unsigned char character) {
    return std::isalpha(character);
}

}  // namespace

FieldNode* FieldNode::create() {
    return make<FieldNode>();
}

bool FieldNode::init() {
    cursor_ = place(picture("input_cursor.png"), this, {.size = {2, 20}, .z = 2});
    cursorFlashStart();
    setTouchListener({
        .began = [this](engine::Touch& touch) { return onTouchBegan(touch.location); },
        .moved = [this](engine::Touch& touch) { onTouchMoved(touch.location); },
        .ended = [this](engine::Touch&) { onTouchEnded(); },
        .cancelled = [](engine::Touch&) { onTouchCancelled(); },
    });
    return true;
}

void FieldNode::onEnter() {
    Node::onEnter();
    // Sets the cursor's height in the field; later moves change only x.
    cursor_->setPosition({kLeftMargin - cursor_->width() / 2, height() / 2});
}

bool FieldNode::insertLetter(int letter) {
    // Unsigned, so a negative limit is none.
    if (letters_.size() >= static_cast<std::size_t>(Config::getConfig()->inputLimit)) return false;
    LetterSprite* sprite = LetterSprite::create(letter, LetterSprite::Type::Field);
    place(sprite, this, {.size = sprite->getNaturalSize() * kLetterScale, .z = 1});

    // At the end the index stays `kEnd`. Elsewhere the cursor steps past the new letter: in "cat"
    // with the cursor at 1, an "o" goes in at 1, giving "coat" and a cursor at 2.
    const int position = cursorIndex_ == kEnd ? count() : cursorIndex_++;
    letters_.insert(letters_.begin() + position, sprite);
    updateLetterPositon(position);
    return true;
}

bool FieldNode::insertWord(const std::string& word) {
    // Checked as a whole before the first insertion, so a bad character leaves the field
    // untouched. An empty word passes.
    if (!std::ranges::all_of(word, isLetter)) return false;
    for (const unsigned char character : word) insertLetter(std::tolower(character));
    return true;
}

int FieldNode::deleteLetter(int index) {
    if (index == 0 || letters_.empty()) return kNothingDeleted;
    // A negative index means the last letter. In "coat" with the cursor at 2, the letter at 1 goes
    // and the cursor moves to 1.
    const int position = (index < 0 ? count() : index) - 1;
    LetterSprite* deleted = letters_.at(position);
    letters_.erase(letters_.begin() + position);
    deleted->removeFromParent();
    if (index > 0) --cursorIndex_;
    updateLetterPositon(position);
    return deleted->getChar();
}

void FieldNode::deleteAll() {
    // The list is emptied first, so the cursor is then placed as in an empty field.
    for (LetterSprite* letter : std::exchange(letters_, {})) letter->removeFromParent();
    updateCursorPosition(kEnd);
}

std::string FieldNode::getWord() const {
    std::string word;
    for (const LetterSprite* letter : letters_) word += letter->getChar();
    return word;
}

float FieldNode::getInsertStartX(int index) const {
    if (index > count()) throw "out of bounds";
    const int lettersBefore = index < 0 ? count() : index;
    // The right edge of the letter before the position. An empty field gives 10 + 2, and the
    // layout takes the overlap off again, so the first letter starts at 10.
    return lettersBefore == 0 ? kLeftMargin + kOverlap : letters_[lettersBefore - 1]->getBoundingBox().right();
}

void FieldNode::updateLetterPositon(int first) {
    // Runs left to right because each letter is placed from the edge of its neighbour. With
    // letters 20 wide, the first spans 10 to 30 and the second starts at 28.
    for (int i = std::max(first, 0); i < count(); ++i) {
        letters_[i]->setPosition({getInsertStartX(i) + letters_[i]->width() / 2 - kOverlap, height() / 2});
    }
    updateCursorPosition(cursorIndex_);
}

void FieldNode::updateCursorPosition(int index) {
    cursorIndex_ = index;
    const float halfCursor = cursor_->width() / 2;
    if (index == kEnd) return moveCursorTo(getInsertStartX(count()) + halfCursor);
    moveCursorTo(index == 0 ? kLeftMargin - halfCursor : letters_.at(index)->getBoundingBox().left() + 1);
}

void FieldNode::moveCursorTo(float x) {
    cursor_->setPosition({x, cursor_->y()});
}

void FieldNode::cursorFlashStart() {
    cursor_->runAction(repeatForever(sequence(fadeIn(0), delay(0.5f), fadeOut(0), delay(0.5f))));
}

void FieldNode::cursorFlashStop() {
    cursor_->stopAllActions();
    // The flash may have been stopped while the cursor was faded out.
    cursor_->setOpacity(255);
}

bool FieldNode::onTouchBegan(Vec2 location) {
    // A beginner cannot move the cursor, and an empty field has nowhere to move it.
    if (Store::getStore()->isNoob() || letters_.empty()) return false;
    if (std::abs(convertToNodeSpace(location).x - cursor_->x()) >= kCursorReach) return false;
    cursorFlashStop();
    return true;
}

void FieldNode::onTouchMoved(Vec2 location) {
    moveCursorTo(std::clamp(convertToNodeSpace(location).x, 0.f, width()));
}

void FieldNode::onTouchEnded() {
    // Finds the first letter whose middle lies right of the cursor. With middles at 20 and 38, a
    // cursor dropped at 25 snaps to position 1, and one at 40 to the end.
    const auto next = std::ranges::find_if(letters_, [this](const Node* letter) { return letter->x() > cursor_->x(); });
    updateCursorPosition(next == letters_.end() ? kEnd : static_cast<int>(next - letters_.begin()));
    cursorFlashStart();
}

void FieldNode::onTouchCancelled() {
    std::cout << "onTouchCancelled\n";
}
