/*
 * Shows a prop's picture and description above three rows that sell it. The rows do the buying and
 * dismiss this window themselves, so no result comes back here.
 */
#include "Classes/Node/Play/PropsWindow.h"

#include "Classes/Node/Play/CoinPurse.h"
#include "Classes/Node/Play/PropSectionNode.h"
#include "uikit/BalanceLabels.h"
#include "uikit/Widgets.h"

PropsWindow* PropsWindow::create(const Prop& prop) {
    return construct<PropsWindow>(prop);
}

bool PropsWindow::init() {
    const auto [w, h] = Size{visibleSize().width, 401};
    if (!Window::init({w, h}, "")) return false;
    const Vec2 propAt{w / 2, h - 54};
    place(picture("prop_bg.png"), bgSprite_, {.size = {80, 80}, .at = propAt, .hidden = true});
    place(picture(prop_.getHighlightTextureName()), bgSprite_, {.size = {52, 52}, .at = propAt});
    place(titleText(prop_.getDescription(), 17), bgSprite_, {.anchor = kTop, .at = {w / 2, h - 108}});
    // The rows are 64 high and their centres 76 apart, which leaves gaps of 12. On the panel of
    // 401 the centres lie at 219, 143 and 67.
    for (const int quantity : {1, 2, 3}) {
        place(
            PropSectionNode::create(prop_, quantity), bgSprite_,
            {.size = {w - 100, 64}, .anchor = kCenter, .at = {w / 2, h - 182 - 76 * static_cast<float>(quantity - 1)}});
    }
    addCoinPurse(this, iconButton("game_currency.png", [this] { currencyButtonDidTap(); }),
                 titleText(CoinBalance::text(), 15));
    return true;
}

// Counts from the right edge: index 0 lies 35 from it, and index 1 lies 96.
Vec2 PropsWindow::propsButtonPositionAtReverseIndex(int index) {
    return {visibleSize().width - (61 * static_cast<float>(index) + 35), 40.5f};
}
