/*
 * Shows balances in two layouts: separate counters that the caller can keep hold of, and a fixed
 * bar for results. The x positions are constants that assume the design width, while y hangs from
 * the visible top, lower on a screen with a notch.
 */
#include "Classes/Node/Balances.h"

#include "server/Server.h"
#include "uikit/BalanceLabels.h"
#include "uikit/ContainerScene.h"

namespace {

constexpr float kFontSize = 16;

float counterRowY() {
    return visibleRect().top() - (hasNotch() ? 84.f : 40.f);
}

BalanceCounter addCounter(Node* parent, Vec2 at, engine::Label* label, const char* icon, Size iconSize) {
    // Label and icon hang on one small box, so moving it moves both. Each is anchored on its inner
    // side, so a longer number grows to the right, away from the icon.
    Node* box = place(Node::create(), parent, {.size = {1, 1}, .at = at});
    return {.node = box,
            .label = place(label, box, {.anchor = kLeft, .at = {4, -1.5f}}),
            .icon = place(picture(icon), box, {.size = iconSize, .anchor = kRight, .at = {0, 0.5f}})};
}

}  // namespace

Vec2 coinCounterPosition() {
    return {280, counterRowY()};
}

Vec2 gemCounterPosition() {
    return {162, counterRowY()};
}

BalanceCounter addCoinCounter(Node* parent) {
    return addCounter(parent, coinCounterPosition(), coinText(kFontSize), "currency_mini.png", {15, 21});
}

BalanceCounter addGemCounter(Node* parent) {
    return addCounter(parent, gemCounterPosition(), gemText(kFontSize), "sapphire.png", {19, 21});
}

engine::EventDispatcher::Listener showingUnseenChanges(const Live<ContainerScene>* scene, Callback refresh) {
    // The labels are brought up to date before `refresh` runs, and the static updates need no
    // label passed in.
    return Server::getServer()->onUnseenChange(whileLive(scene, [refresh = std::move(refresh)] {
        CurrencyLabel::update();
        GemLabel::update();
        DollarLabel::update();
        refresh();
    }));
}

void addResultBar(Node* parent, Callback onBack) {
    // `at` is the label's left edge, and the icon ends `gap` before it: the gems start at 297 and
    // their icon spans 274 to 291.
    const auto addBalance = [parent](Node* label, Node* icon, Vec2 at, Size iconSize, float gap) {
        place(label, parent, {.anchor = kLeft, .at = at});
        place(icon, parent, {.size = iconSize, .anchor = kRight, .at = at - Vec2{gap, 0}});
    };
    const float top = visibleRect().top() - (hasNotch() ? 44.f : 20.f);
    Node *gemLabel = gemText(kFontSize), *gemIcon = picture("sapphire.png");
    addBalance(gemLabel, gemIcon, {297, top - 22}, {17, 18}, 6);
    Node *coinLabel = coinText(kFontSize), *coinIcon = picture("currency_mini.png");
    addBalance(coinLabel, coinIcon, {187, top - 22}, {16, 21}, 6);
    Node *dollarLabel = dollarText(kFontSize), *dollarIcon = picture("complete_cash.png");
    addBalance(dollarLabel, dollarIcon, {297, top - 60}, {22, 17}, 4);
    Node* backButton = iconButton("challenge_nav_back.png", std::move(onBack));
    // Hung from its top and 44 high, it has its middle at `top - 22`, level with the gems and
    // coins.
    place(backButton, parent, {.size = {44, 44}, .anchor = kTopLeft, .at = {8, top}});
}
