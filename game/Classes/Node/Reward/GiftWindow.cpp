/*
 * Shows rewards on one frame that serves two cases. For cleared blocks it asks for an
 * advertisement, then requests the payment, refreshes the balances and closes. For a wheel prize
 * it has nothing to request: collecting closes the window and runs the caller's action. A failed
 * advertisement or payment goes through `getDidFail`, which lets the player try again.
 */
#include "Classes/Node/Reward/GiftWindow.h"

#include <map>
#include <utility>

#include "Classes/Node/CommonButtons.h"
#include "Classes/Node/HostActions.h"
#include "Classes/Scene/GameScene.h"
#include "data/Player.h"
#include "server/AppEvent.h"
#include "server/Server.h"
#include "uikit/BalanceLabels.h"

using Reward = Level::Reward;

namespace {

constexpr float kItemWidth = 57;

// Types without a counterpart here, such as Dollars, become None.
Reward rewardOf(Wheel::Type prize) {
    switch (prize) {
        case Wheel::Type::MagicWand:
            return Reward::MagicWand;
        case Wheel::Type::Hammer:
            return Reward::Hammer;
        case Wheel::Type::Coins:
            return Reward::Coins;
        default:
            return Reward::None;
    }
}

}  // namespace

GiftWindow* GiftWindow::create(const std::vector<Reward>& rewards) {
    return make<GiftWindow>(rewards);
}

GiftWindow* GiftWindow::create(Wheel::Type type, int amount, Callback onCollect) {
    return make<GiftWindow>(type, amount, std::move(onCollect));
}

// Must come first in both forms of `init`, because `addItem` places its nodes in `section_` and
// the buttons stand on `footer_`.
bool GiftWindow::initFrame(std::string_view title) {
    if (!Window::init({visibleSize().width, 313}, title)) return false;
    getCloseButton()->setVisible(false);
    section_ = place(picture("section_bg.png"), bgSprite_,
                     {.size = {250, 159}, .anchor = kBottom, .at = {bgSprite_->width() / 2, 67}});
    footer_ = place(Node::create(), this);
    return true;
}

bool GiftWindow::init(const std::vector<Reward>& rewards) {
    if (!initFrame("GIFT")) return false;
    rewards_ = rewards;

    // Merges duplicates, so that two hammers and one coin block make two items, with "x2" under
    // the hammer. The map also fixes the order of the items, whatever the order of the list.
    std::map<Reward, int> counts;
    for (const Reward kind : rewards) ++counts[kind];
    // Centres a row of items that stand one item width apart. In a section 250 wide, three kinds
    // start at 68 and continue at 125 and 182. An empty list adds no items.
    float x = (section_->width() - kItemWidth * (static_cast<float>(counts.size()) - 1)) / 2;
    for (const auto& [kind, count] : counts) {
        // The server decides how many coins a coin block holds.
        addItem(kind, kind == Reward::Coins ? std::nullopt : std::optional(count), x);
        x += kItemWidth;
    }

    // Placed first, because the advertisement button takes its height from this one's top.
    const Node* noButton = place(linkButton("NO THANKS", 18, kTitleFont, [this] { noButtonDidTap(); }), footer_,
                                 {.size = {155, 44}, .anchor = kBottom});
    place(rewardedAdButton(1, [this] { adButtonDidTap(); }), footer_,
          {.anchor = kBottom, .at = {0, topOf(noButton) + 5}});
    return true;
}

bool GiftWindow::init(Wheel::Type type, int amount, Callback onCollect) {
    if (!initFrame("")) return false;
    onCollect_ = std::move(onCollect);
    addItem(rewardOf(type), amount, section_->width() / 2);
    place(collectButton([this] { collectButtonDidTap(); }), footer_, {.anchor = kBottom});
    return true;
}

void GiftWindow::addItem(Reward kind, std::optional<int> count, float x) {
    // A kind without a picture still shows its count.
    if (const std::string file = Level::getRewardTextureName(kind); !file.empty()) {
        Sprite* item = picture(file);
        place(item, section_,
              {.size = sizeForWidth(item, kItemWidth), .anchor = kTop, .at = {x, section_->height() - 18}});
    }
    // No count means that the amount is unknown here, so nothing is written under the picture.
    if (count) place(titleText("x" + std::to_string(*count), 32), section_, {.anchor = kBottom, .at = {x, 26}});
}

void GiftWindow::setContentSize(Size size) {
    Window::setContentSize(size);
    centerPanelAbove(footer_, 472);
}

void GiftWindow::adButtonDidTap() {
    // Stays set through both the advertisement and the request, so that a second tap cannot start
    // another payment.
    if (std::exchange(busy_, true)) return;
    AppEvent::report("game_gift_ad");
    showRewardedAd(whileLive(this, [this](bool watched) { adDidEnd(watched); }));
}

void GiftWindow::adDidEnd(bool watched) {
    if (!watched) return getDidFail(kNotWatchedText);
    // The rewards are requested only after a watched advertisement. `payment_` is the same object
    // at each attempt, which ties a retry to the request before it.
    Server::getServer()->tileReward(rewards_, whileLive(this, [this](bool ok) { rewardsDidArrive(ok); }), payment_);
}

void GiftWindow::rewardsDidArrive(bool ok) {
    if (!ok) return getDidFail(kFailureText);
    CurrencyLabel::update();
    GameScene::updatePropBadge();
    // The window may be shown in another scene, and then the best level stays as it is.
    if (const auto* game = dynamic_cast<GameScene*>(getScene()))
        Player::getPlayer()->bestLevel = game->getCurrentLevel();
    noButtonDidTap();
}

void GiftWindow::getDidFail(const char* text) {
    // Freed before the alert, so that the button works again once the player has read it.
    busy_ = false;
    kv::Alert::alert(text, this);
}

void GiftWindow::noButtonDidTap() {
    AppEvent::report("game_gift_no");
    closeButtonDidTap();
}

void GiftWindow::collectButtonDidTap() {
    // Closing may free this window, so copy the action first.
    const Callback onCollect = onCollect_;
    closeButtonDidTap();
    // The rewards form never sets the action, so it may be empty.
    if (onCollect) onCollect();
}
