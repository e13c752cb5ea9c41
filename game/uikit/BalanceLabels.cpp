/*
 * Reads each balance from the shared player as text. The factories start a label with the same
 * text() that its update event uses later, so the format does not change on a refresh.
 */
#include "uikit/BalanceLabels.h"

#include "data/Player.h"
#include "uikit/Widgets.h"

std::string CoinBalance::text() {
    return std::to_string(Player::getPlayer()->currency);
}

std::string DollarBalance::text() {
    return Player::getPlayer()->getCashString();
}

std::string GemBalance::text() {
    return std::to_string(Player::getPlayer()->gems);
}

CurrencyLabel* coinText(float size) {
    return CurrencyLabel::createWithTTF(CoinBalance::text(), kTitleFont, size);
}

DollarLabel* dollarText(float size) {
    return DollarLabel::createWithTTF(DollarBalance::text(), kTitleFont, size);
}

GemLabel* gemText(float size) {
    return GemLabel::createWithTTF(GemBalance::text(), kTitleFont, size);
}
