/*
 * Lays out a card for each configured day and lights today's while it is uncollected. The plain
 * button and the advertisement button share `busy_`, so one claim runs at a time, and both lead to
 * `collectByAd`. A successful reply marks the day as done in the shared config and refreshes the
 * coin label. If the window still exists, today's card then loses its light and the window closes.
 */
#include "Classes/Node/Reward/CheckinWindow.h"

#include "Classes/Node/CommonButtons.h"
#include "Classes/Node/HostActions.h"
#include "data/Config.h"
#include "server/AppEvent.h"
#include "server/Server.h"
#include "uikit/BalanceLabels.h"

namespace {

constexpr Size kCardSize{53, 76};
constexpr int kCardsInFirstRow = 4;

struct CardLook {
    const char* file;
    Color day;
    Color coins;
};

constexpr CardLook kOpenCard{"checkin_card.png", {54, 174, 255}, {255, 253, 237}};
constexpr CardLook kCollectedCard{"checkin_card_unabled.png", {27, 101, 150}, {142, 151, 153}};

// Read afresh at each call, because `collectByAd` changes the flag while the window is open.
bool isDoneToday() {
    return Config::getConfig()->checkedIn;
}

}  // namespace

CheckinWindow* CheckinWindow::create() {
    return make<CheckinWindow>();
}

SkeletonFactory* CheckinWindow::getSkeletonFactory() {
    static SharedSkeletons factory{{"qiandaobiianguang_ske.json", "qiandaobiianguang_tex.json"}};
    return factory.get();
}

bool CheckinWindow::init() {
    if (!Window::init({visibleSize().width, 313}, "CHECK IN")) return false;
    int index = 0;
    for (const Checkin& day : Config::getConfig()->checkins) addCard(index++, day.getCurrency());
    buildButtons();
    return true;
}

// Spreads four cards between equal margins and shifts the second row by half a pitch, so that its
// cards stand below the gaps. On a panel 375 wide the pitch is about 79.3, which puts index 0 at
// 68.5 and index 4 at about 108.2. Index 8 would land on index 4 again.
Vec2 CheckinWindow::cardPosition(int index) const {
    constexpr float kFirstX = 68.5f;
    const float pitch = (bgSprite_->width() - 2 * kFirstX) / (kCardsInFirstRow - 1);
    const float x = kFirstX + pitch * static_cast<float>(index % kCardsInFirstRow);
    if (index < kCardsInFirstRow) return {x, bgSprite_->height() - 125};
    return {x + pitch / 2, bgSprite_->height() - 217};
}

void CheckinWindow::addCard(int index, int coins) {
    const int today = Config::getConfig()->checkinDays;
    // `checkinDays` serves as the index of today's card. With 2, the cards at 0 and 1 look
    // collected, and the one at 2 is open and lit unless today is done.
    const CardLook& look = index < today ? kCollectedCard : kOpenCard;
    Sprite* card = place(picture(look.file), bgSprite_, {.size = kCardSize, .at = cardPosition(index)});
    if (index == today && !isDoneToday()) lightCard(card);
    const float x = kCardSize.width / 2;
    place(titleText("Day" + std::to_string(index + 1), 12, look.day), card,
          {.anchor = kTop, .at = {x, kCardSize.height - 7}});
    place(titleText(std::to_string(coins), 12, look.coins), card, {.anchor = kBottom, .at = {x, 13}});
}

void CheckinWindow::lightCard(Sprite* card) {
    todayCard_ = card;
    todayLight_ = picture("checkin_card_light.png");
    // Shrinks the light by the same ratio as the card: a card picture 106 wide, shown at 53, gives
    // 0.5. Without a texture there is no natural width to divide by, so the ratio stays 1.
    const float cardScale = card->getTexture() ? card->width() / card->getNaturalSize().width : 1;
    place(todayLight_, card,
          {.size = sizeForWidth(todayLight_, todayLight_->width() * cardScale), .at = card->middle()});
    ArmatureDisplay* todayArmature = place(getSkeletonFactory()->buildDisplay("Checkin"), todayLight_,
                                           {.at = todayLight_->middle(), .scale = 0.64f});
    // The armature is decoration, so the card does without it if it could not be built.
    if (todayArmature) todayArmature->play("Checkin", ArmatureDisplay::kStoredCount);
}

void CheckinWindow::buildButtons() {
    footer_ = place(Node::create(), this);
    collectButton_ = place(linkButton("COLLECT", 18, kTitleFont, [this] { collectButtonDidTap(); }), footer_,
                           {.size = {155, 44}, .anchor = kBottom, .opacity = 0, .hidden = true});
    // The plain button appears a second after the advertisement button. Whether today is done is
    // asked when the second is over, not when the action is built, so a claim that succeeds
    // meanwhile keeps the button hidden.
    collectButton_->runAction(sequence(after(1, [this] { collectButton_->setVisible(!isDoneToday()); }), fadeIn(0.5f)));
    // Stands 5 above the collect button, whose place is kept even while it is hidden. That button
    // must therefore be placed first.
    adButton_ = place(rewardedAdButton(2, [this] { adButtonDidTap(); }), footer_,
                      {.anchor = kBottom, .at = {0, topOf(collectButton_) + 5}});
    enableButtons(!isDoneToday());
}

void CheckinWindow::enableButtons(bool enabled) {
    adButton_->setEnabled(enabled);
    collectButton_->setEnabled(enabled);
}

void CheckinWindow::setContentSize(Size size) {
    Window::setContentSize(size);
    centerPanelAbove(footer_, 552);
}

void CheckinWindow::collectButtonDidTap() {
    // Tests and sets the flag in one step. A tap on either button is ignored while the other's
    // claim is under way.
    if (std::exchange(busy_, true)) return;
    AppEvent::report("home_daily_check_collect");
    collectByAd(false);
}

void CheckinWindow::adButtonDidTap() {
    if (std::exchange(busy_, true)) return;
    AppEvent::report("home_daily_check_ad");
    showRewardedAd(whileLive(this, [this](bool watched) {
        if (watched) return collectByAd(true);
        // No request was sent, so either button may be tried again.
        busy_ = false;
        kv::Alert::alert(kNotWatchedText, this);
    }));
}

void CheckinWindow::collectByAd(bool doubled) {
    // Split from the reply below, because the config and the coin label must follow the grant even
    // when the window has been closed. Only this part touches the window.
    const auto showCollected = whileLive(this, [this] {
        busy_ = false;
        enableButtons(false);
        updateCheckinCard();
    });
    Server::getServer()->checkin(doubled, [showCollected](bool ok) {
        if (!ok) return;
        Config::getConfig()->checkedIn = true;
        CurrencyLabel::update();
        showCollected();
    });
}

void CheckinWindow::updateCheckinCard() {
    // Null if no card was lit, in which case the window stays open.
    if (!todayLight_) return;
    todayLight_->runAction(sequence(fadeOut(0.25f), call([this] {
                                        todayCard_->setTexture(kCollectedCard.file);
                                        discard(todayLight_);
                                        // Calls the base version, so that this automatic close is
                                        // not reported as a tap on the close button.
                                        Window::closeButtonDidTap();
                                    })));
}

void CheckinWindow::closeButtonDidTap() {
    Window::closeButtonDidTap();
    AppEvent::report("home_daily_check_close");
}
