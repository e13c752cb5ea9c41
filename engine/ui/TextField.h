#pragma once

#include "engine/input/Keyboard.h"
#include "engine/scene/Layers.h"
#include "engine/text/Label.h"

namespace engine {

/// One centred line in the system font, typed on the real keyboard. Anchored at its centre.
///
/// A touch on it gives it the focus; Enter or a touch elsewhere takes it away. A text that is too long shows its end.
class TextField : public Node, private TextReceiver {
public:
    /// Room for the longest e-mail address.
    static constexpr std::size_t kMaxBytes = 256;

    ~TextField() override;

    static TextField* create(std::string_view placeholder, float fontSize);
    using Node::init;
    bool init(std::string_view placeholder, float fontSize);

    const std::string& getString() const { return text_->getString(); }
    void setTextColor(Color color);
    void setPlaceholderColor(Color color) { placeholder_->setTextColor(color); }
    bool hasFocus() const { return Keyboard::getFocus() == this; }

    void setContentSize(Size size) override;
    void onExit() override;

protected:
    static constexpr float kPadding = 8;

    float lineHeight() const { return caret_->height(); }
    /// Places the bottom left corner of either label, the text or the placeholder.
    virtual void arrange(Label& label) const;
    void update(float seconds) override;

private:
    void insertText(std::string_view utf8) override;
    void deleteBackward() override;
    void pressEnter() override { dropFocus(); }

    bool touchBegan(Vec2 location);
    void dropFocus();
    void layOut();

    Label* text_ = nullptr;
    Label* placeholder_ = nullptr;
    ColorLayer* caret_ = nullptr;
    float blinkTime_ = 0;
};

}  // namespace engine
