/*
 * Trades an advertisement for a box of gems. Watching it hides the offer and opens the box, and
 * the end of that animation sends the request. A good reply shows the gems, and a failed one is
 * repeated after a pause with the same `grant_`.
 */
#include "Classes/Node/Reward/GiftRewardWindow.h"

#include "Classes/Node/Balances.h"
#include "Classes/Node/CommonButtons.h"
#include "Classes/Node/HostActions.h"
#include "server/AppEvent.h"
#include "server/Server.h"
#include "uikit/BalanceLabels.h"

GiftRewardWindow* GiftRewardWindow::create() {
    return make<GiftRewardWindow>();
}

bool GiftRewardWindow::init() {
    if (!BoxWindow::init("GIFT", [this] { collectButtonDidTap(); })) return false;
    AppEvent::report(CALL_SITE_CODE, "game_giftpopup_show");
    addGemCounter(this);
    // Stands where the animated box will open, so that the box seems to stay in place when one
    // replaces the other.
    boxPicture_ = place(picture("daily_blue_box.png"), bgSprite_, {.size = {86, 98}, .at = boxPosition()});
    adButton_ =
        place(rewardedAdButton(1, [this] { adButtonDidTap(); }), bgSprite_, {.at = {bgSprite_->width() / 2, 71}});
    return true;
}

void GiftRewardWindow::adButtonDidTap() {
    AppEvent::report(CALL_SITE_CODE, "game_giftpopup_get_click");
    offerRewardedAd(this, "No reward for closing the AD", [this] {
        // The collect button will appear at the height of the advertisement button, so the latter
        // must go first.
        hide({adButton_, boxPicture_});
        boxDidTap();
    });
}

void GiftRewardWindow::boxDidTap() {
    openBox("qiandao1", boxPosition(), [this] { getGiftReward(); });
}

void GiftRewardWindow::getGiftReward() {
    constexpr float kRetrySeconds = 8;
    const auto onReply = whileLive(this, [this](bool ok, int gems) {
        if (ok) {
            showGems(gems);
            GemLabel::update();
        } else {
            kv::Alert::alert(kFailureText, this);
            // The wait is an action of this window, and a reply that comes after the window has
            // gone is dropped.
            runAction(after(kRetrySeconds, [this] { getGiftReward(); }));
        }
    });
    Server::getServer()->gemGiftReward(onReply, grant_);
}

// The collect button comes through here too, so its tap is also reported as a close.
void GiftRewardWindow::closeButtonDidTap() {
    Window::closeButtonDidTap();
    AppEvent::report(CALL_SITE_CODE, "game_giftpopup_close_click");
}
