/*
 * Puts a badge, and on it an optional title, on an image button. The title is a child of the badge
 * sprite, so it needs a badge first and is placed within the badge's own size.
 */
#include "uikit/BadgeButton.h"

#include "uikit/Widgets.h"

BadgeButton* BadgeButton::create(std::string_view normal, std::string_view selected, std::string_view disabled) {
    return make<BadgeButton>(normal, selected, disabled);
}

void BadgeButton::setBadgeType(BadgeType type, std::string_view text) {
    badgeType_ = type;
    // The old title goes before the type is looked at: a change from Number to Plus leaves no
    // digits behind, and the title is gone before the sprite that holds it may be discarded.
    discard(badgeTitle_);
    switch (type) {
        case BadgeType::Plus:
            setBadgeName("props_badge_plus.png");
            break;
        case BadgeType::Number:
            setBadgeName("props_badge_number.png");
            setBadgeTitle(text, 10, kNumberFont);
            break;
        case BadgeType::Ad:
            setBadgeName("props_badge_ad.png");
            break;
        default:
            discard(badgeSprite_);
    }
}

void BadgeButton::setBadgeName(std::string_view fileName) {
    if (!badgeSprite_) badgeSprite_ = place(Sprite::create(), this, {.size = badgeSize_, .at = badgePosition()});
    badgeSprite_->setTexture(fileName);
}

void BadgeButton::setBadgeTitle(std::string_view text, float fontSize, std::string_view fontName) {
    if (!badgeSprite_) return;
    // Keeps the label and its font and swaps the text; without a title there is nothing to change.
    if (fontSize == kKeepFont && fontName.empty()) {
        if (badgeTitle_) badgeTitle_->setString(text);
        return;
    }
    discard(badgeTitle_);
    badgeTitle_ =
        place(engine::Label::createWithTTF(text, fontName, fontSize), badgeSprite_, {.at = badgeSize_.center()});
}

void BadgeButton::setBadgeContentSize(Size size) {
    badgeSize_ = size;
    arrange(badgeSprite_, {.size = size});
    arrange(badgeTitle_, {.at = size.center()});
}

void BadgeButton::setBadgeOffset(Vec2 offset) {
    badgeOffset_ = offset;
    // The offset counts from the top right corner: on a button of 100 by 40, an offset of (-5, -5)
    // puts the badge at (95, 35).
    arrange(badgeSprite_, {.at = badgePosition()});
}
