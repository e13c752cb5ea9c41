#pragma once

#include <string>
#include <vector>

#include "Classes/Node/Play/LetterButton.h"
#include "uikit/Mask.h"

/// The game's own keyboard. For a beginner it can lead through one word, lifting the next key above a dim mask.
class KeyboardNode : public Node {
public:
    static KeyboardNode* create();
    bool init() override;
    void setContentSize(Size size) override;

    void setKeyboardDidTapAction(LetterButton::TapAction action) { tapAction_ = std::move(action); }
    /// Null for anything but a to z.
    LetterButton* getLetterButton(int letter) const;

    /// Only on a keyboard that was made for a beginner.
    void startNoobGuide(const std::string& word);
    /// Points at the guide word's next letter, or ends the guide.
    void startNoobWordInput();
    void resetNoobGuide();

private:
    void keyDidTap(int letter);
    void liftKey(LetterButton* key);
    void pointAt(const LetterButton& key, float seconds);

    std::vector<LetterButton*> keys_;
    LetterButton::TapAction tapAction_;

    std::string guideWord_;
    std::size_t guidePosition_ = 0;
    kv::Mask* guideMask_ = nullptr;
    Sprite* finger_ = nullptr;
    LetterButton* liftedKey_ = nullptr;
};
