/*
 * Places the coin button and its label on the row whose height `propRowY` gives, raised on screens
 * with a notch.
 */
#include "Classes/Node/Play/CoinPurse.h"

#include "uikit/Widgets.h"

float propRowY() {
    return hasNotch() ? 55 : 40.5f;
}

void addCoinPurse(Node* parent, engine::Button* currencyButton, engine::Label* currencyLabel) {
    place(currencyButton, parent, {.size = {44, 44}, .at = {35, propRowY()}});
    // Starts at the button's right edge, so the button must be placed before this.
    Sprite* currencyBackground =
        place(picture("currency_bg.png"), parent,
              {.size = {50, 30}, .anchor = kLeft, .at = {currencyButton->getBoundingBox().right(), propRowY()}});
    place(currencyLabel, currencyBackground, {.at = currencyBackground->middle()});
}
