#pragma once

#include "uikit/Button.h"

/// The orange "GET" button that offers a rewarded advertisement, with an "xN" badge for a multiple other than 1.
class MultiAdButton : public kv::Button {
public:
    static MultiAdButton* create(int multiple);
    using Button::init;
    bool init(int multiple);

    void setContentSize(Size size) override;
    void setTitleText(std::string_view text) override;

    /// Changes the badge's text; whether the badge shows was settled at creation.
    void setMultiple(int multiple);
    int getMultiple() const { return multiple_; }

private:
    void layoutNodes();

    int multiple_ = 1;
    Sprite* iconSprite_ = nullptr;
    engine::Label* textLabel_ = nullptr;
    Sprite* multipleBg_ = nullptr;
    engine::Label* multipleLabel_ = nullptr;
};
