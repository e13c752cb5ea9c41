#pragma once

#include <string_view>

#include "uikit/Mask.h"
#include "uikit/NodeAvailable.h"

/// The frame of the cash and challenge popups: a dim mask, and on it a titled panel with a close button above it.
class ChallengeNode : public Live<kv::Mask> {
public:
    void setContentSize(Size size) override;

    engine::Button* getCloseButton() const { return closeButton_; }
    engine::Label* getTitleLabel() const { return titleLabel_; }

    /// Closes this popup.
    virtual void closeButtonDidTap();

protected:
    using Mask::init;
    bool init(Size size, std::string_view title, bool useSystemFont = false);

    /// The point on the frame's centre line that lies this far below its top edge.
    Vec2 belowTop(float distance) const { return onCenterLine(frame_->height() - distance); }
    Vec2 onCenterLine(float y) const { return {frame_->width() / 2, y}; }

    /// The panel, on which a popup builds its content.
    Node* frame_ = nullptr;

private:
    engine::Label* titleLabel_ = nullptr;
    engine::Button* closeButton_ = nullptr;
};
