#pragma once

#include <functional>
#include <string_view>

#include "uikit/Label.h"

/// What the player is told when something has failed and there is nothing more to say.
inline constexpr const char* kFailureText = "Ooooooops!!!";

namespace kv {

/// A toast: a short text in the middle of its parent, which takes no touches and goes away by itself.
class Alert : public Node {
public:
    /// The template whose look and duration every new toast copies.
    static Alert* appearance();
    /// With a null parent nothing shows and `onDismiss` never runs.
    static Alert* alert(std::string_view text, Node* parent, std::function<void()> onDismiss = {});

    bool init() override;
    void alert(Node* parent);
    void setContentSize(Size size) override;

    void setText(std::string_view text) { alertLabel_->setText(text); }
    void setTextColor(Color color) { alertLabel_->setTextColor(color); }
    void setFontSize(float size) { alertLabel_->setFontSize(size); }
    void setFontName(std::string_view name) { alertLabel_->setFontName(name, Label::LabelType::System); }
    void setBackgroundColor(Color color) { alertLabel_->setBackgroundColor(color); }
    void setDuration(float seconds) { duration_ = seconds; }
    void setDismissCallback(std::function<void()> callback) { dismissCallback_ = std::move(callback); }

private:
    void copyLook(const Alert& other);

    Label* alertLabel_ = nullptr;
    float duration_ = 1;
    std::function<void()> dismissCallback_;
};

}  // namespace kv
