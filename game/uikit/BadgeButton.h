#pragma once

#include <string_view>

#include "uikit/Engine.h"

/// An image button with a badge on its top right corner. Give the button its size before its first badge.
class BadgeButton : public engine::Button {
public:
    enum class BadgeType { None, Plus, Number, Ad };

    /// With an empty font name, this size tells `setBadgeTitle` to change the text only.
    static constexpr float kKeepFont = -1;

    static BadgeButton* create(std::string_view normal, std::string_view selected, std::string_view disabled = {});

    /// Only a number badge shows the text.
    void setBadgeType(BadgeType type, std::string_view text = {});
    BadgeType getBadgeType() const { return badgeType_; }

    void setBadgeName(std::string_view fileName);
    /// Does nothing without a badge.
    void setBadgeTitle(std::string_view text, float fontSize = kKeepFont, std::string_view fontName = {});
    void setBadgeContentSize(Size size);
    void setBadgeOffset(Vec2 offset);

private:
    Vec2 badgePosition() const { return getContentSize().at(kTopRight) + badgeOffset_; }

    BadgeType badgeType_ = BadgeType::None;
    Size badgeSize_{18, 18};
    Vec2 badgeOffset_;
    Sprite* badgeSprite_ = nullptr;
    engine::Label* badgeTitle_ = nullptr;
};
