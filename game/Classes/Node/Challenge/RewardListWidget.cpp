/*
 * Builds one row: a coloured band in the middle, a name at its left and an amount at its right.
 * The amount is laid out first in effect, because the name gets the width that is left over.
 */
#include "Classes/Node/Challenge/RewardListWidget.h"

#include "Classes/Node/Challenge/ChallengeWidgets.h"
#include "data/Player.h"

namespace {

constexpr float kBandWidth = 327;
constexpr float kPadding = 16;
constexpr Color kEvenBandColor{21, 24, 70, 255};
constexpr Color kTextColor{169, 189, 255, 255};

}  // namespace

RewardListWidget* RewardListWidget::create(const std::string& name, float dollar, int index) {
    return engine::adopt(std::make_unique<RewardListWidget>(index), name, dollar);
}

bool RewardListWidget::init(const std::string& name, float dollar) {
    setContentSize({visibleSize().width, kHeight});
    place(engine::ColorLayer::create(index_ % 2 == 0 ? kEvenBandColor : kChallengeBackdropColor), this,
          {.size = {kBandWidth, kHeight}, .at = middle()});

    // At a width of 375 this is 24 + 16 = 40. Truncation keeps the band's margin whole: 24.5 also
    // gives 24.
    const float inset = std::trunc((width() - kBandWidth) / 2) + kPadding;
    engine::Label* nameLabel =
        place(systemText({}, 15, kTextColor), this, {.anchor = kLeft, .at = {inset, kHeight / 2}});
    Node* amountLabel = place(systemText("+$" + Player::getCashString(dollar), 15, kTextColor), this,
                              {.anchor = kRight, .at = {width() - inset, kHeight / 2}});
    // With a width of 375 and an amount 50 wide, the name gets 375 - 80 - 50 - 16 = 229.
    setElided(nameLabel, name, width() - 2 * inset - amountLabel->width() - kPadding);
    return true;
}
