/*
 * Builds one key per letter of `kRows`, sets them out in three rows whenever the size is set, and
 * hands taps to the stored tap action. When the store says the player is a beginner, `init` also
 * makes a hidden mask and a finger. `startNoobGuide` shows both and stores a word;
 * `startNoobWordInput` then takes one letter per call, and each handled tap calls it again until
 * the word runs out and `resetNoobGuide` hides everything.
 */
#include "Classes/Node/Play/KeyboardNode.h"

#include <algorithm>
#include <array>

#include "Classes/Scene/PlayLayers.h"
#include "data/Store.h"
#include "uikit/Widgets.h"

namespace {

constexpr std::array<std::string_view, 3> kRows{"qwertyuiop", "asdfghjkl", "zxcvbnm"};
constexpr float kKeyGap = 6;
constexpr float kKeyPitch = LetterButtonWidth + kKeyGap;
constexpr Size kKeyArea{LetterButtonWidth, LetterButtonHeight + 2 * KeyboardNodeButtonVerticalExpand};

// Tags run from 100 to 125 in the reading order of `kRows`: q is 100, a is 110, z is 119.
// `setContentSize` finds the keys by counting through the same order.
constexpr int kKeyTagBase = 100;
// Resting keys use z 0 to 25, so the mask covers them. A lifted key reaches at most 25 + 77 = 102,
// still under the finger.
constexpr int kGuideMaskZ = 77;
constexpr int kFingerZ = 1000;

ActionPtr bobbing() {
    // Each nod goes up 15 and back down 15, so the endless loop never drifts from the key.
    const auto nod = [] { return sequence(moveBy(0.2f, {0, 15}), moveBy(0.2f, {0, -15})); };
    return repeatForever(sequence(delay(1), nod(), nod()));
}

}  // namespace

KeyboardNode* KeyboardNode::create() {
    return make<KeyboardNode>();
}

bool KeyboardNode::init() {
    for (const std::string_view row : kRows) {
        for (const char letter : row) {
            LetterButton* key = LetterButton::create(letter, [this](int tapped) { keyDidTap(tapped); });
            key->setTag(kKeyTagBase + static_cast<int>(keys_.size()));
            keys_.push_back(place(key, this, {.size = kKeyArea, .anchor = kLeft, .z = static_cast<int>(keys_.size())}));
        }
    }
    if (Store::getStore()->isNoob()) {
        guideMask_ = place(make<kv::Mask>(), this, {.anchor = kCenter, .z = kGuideMaskZ, .hidden = true});
        finger_ = place(picture("guide_down.png"), this, {.size = {29, 39}, .z = kFingerZ, .hidden = true});
    }
    return true;
}

void KeyboardNode::setContentSize(Size size) {
    Node::setContentSize(size);
    int tag = kKeyTagBase;
    float y = size.height - LetterButtonHeight / 2;
    for (const std::string_view row : kRows) {
        // The last key has no gap after it, so one gap is given back. At width 375 the top row
        // takes 10 * 35.33 - 6 = 347.33, and x starts at 13.83, the left edge of q.
        float x = (size.width - kKeyPitch * static_cast<float>(row.size()) + kKeyGap) / 2;
        for (std::size_t column = 0; column < row.size(); ++column) {
            getChildByTag(tag++)->setPosition({x, y});
            x += kKeyPitch;
        }
        // Two equal steps bring the bottom row's picture onto the lower edge. At height 160 the
        // centres are 140.83, 80 and 19.17.
        y -= (size.height - LetterButtonHeight) / 2;
    }
    arrange(guideMask_, {.size = {size.width + 2, size.height + 2 * KeyboardNodeButtonVerticalExpand}, .at = middle()});
}

LetterButton* KeyboardNode::getLetterButton(int letter) const {
    const auto found = std::ranges::find(keys_, letter, &LetterButton::getChar);
    return found == keys_.end() ? nullptr : *found;
}

void KeyboardNode::keyDidTap(int letter) {
    if (!tapAction_) return;
    tapAction_(letter);
    if (!guideMask_ || !Store::getStore()->isNoob()) return;

    // A second tap on the same key must not count while the guide moves on.
    LetterIndicatorButton* keyButton = getLetterButton(letter)->getLetterIndicator();
    keyButton->setEnabled(false);
    startNoobWordInput();
    // The key comes back after 0.05 seconds, since a word may need the same letter again.
    runAction(after(0.05f, [keyButton] { keyButton->setEnabled(true); }));
}

void KeyboardNode::startNoobGuide(const std::string& word) {
    if (!guideMask_) return;
    setLocalZOrder(play_z::kGuidingKeyboard);
    guideWord_ = word;
    guidePosition_ = 0;
    guideMask_->setVisible(true);
    finger_->setVisible(true);
    startNoobWordInput();
}

void KeyboardNode::startNoobWordInput() {
    // The position is that of the next letter, so a three-letter word is pointed out by three
    // calls and the fourth ends the guide.
    if (guidePosition_ >= guideWord_.size()) return resetNoobGuide();
    const bool first = guidePosition_ == 0;
    if (LetterButton* key = getLetterButton(guideWord_[guidePosition_++])) {
        liftKey(key);
        pointAt(*key, first ? 0 : 0.1f);
    }
}

void KeyboardNode::resetNoobGuide() {
    if (!guideMask_) return;
    setLocalZOrder(play_z::kKeyboardAfterGuide);
    guideMask_->setVisible(false);
    finger_->stopAllActions();
    finger_->setVisible(false);
    liftKey(nullptr);
}

void KeyboardNode::liftKey(LetterButton* key) {
    // Lifting adds to the key's own z, so subtracting the same amount restores it. The old key
    // goes down first, which keeps one key lifted at a time; null only lowers.
    if (liftedKey_) liftedKey_->setLocalZOrder(liftedKey_->getLocalZOrder() - kGuideMaskZ);
    liftedKey_ = key;
    if (key) key->setLocalZOrder(key->getLocalZOrder() + kGuideMaskZ);
}

void KeyboardNode::pointAt(const LetterButton& key, float seconds) {
    // The bobbing repeats forever, so it has to stop before the finger moves on.
    finger_->stopAllActions();
    finger_->runAction(sequence(moveTo(seconds, key.getPosition() + Vec2{key.width() / 2, 50}), bobbing()));
}
