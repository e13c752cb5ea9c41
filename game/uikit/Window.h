#pragma once

#include <string_view>

#include "uikit/Mask.h"
#include "uikit/NodeAvailable.h"

/// The frame of a dialog: a dim mask, and on it a centred panel with a title and a close button.
class Window : public Live<kv::Mask> {
public:
    void setContentSize(Size size) override;

    engine::Label* getTitleLabel() const { return titleLabel_; }
    engine::Button* getCloseButton() const { return closeButton_; }

    /// Closes this window.
    virtual void closeButtonDidTap();

protected:
    using Mask::init;
    bool init(Size panelSize, std::string_view title, bool systemFontTitle = false);

    /// Centres the panel and a footer under it as one block of this height, with the footer's anchor at its bottom.
    void centerPanelAbove(Node* footer, float blockHeight);

    /// The panel, on which a dialog builds its content.
    Sprite* bgSprite_ = nullptr;

private:
    engine::Label* titleLabel_ = nullptr;
    engine::Button* closeButton_ = nullptr;
};
