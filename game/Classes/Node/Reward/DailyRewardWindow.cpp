/*
 * Offers three boxes, plays the opening of the picked one and then claims the reward. The claim
 * starts when the animation has ended, and leads either to `showGems` or to `fetchDidFail`, which
 * asks again with the same `claim_`. The close button stays hidden unless failures pile up.
 */
#include "Classes/Node/Reward/DailyRewardWindow.h"

#include <algorithm>

#include "server/Server.h"
#include "uikit/BalanceLabels.h"

namespace {

// Indexed by the value of `BoxColor`, so Purple plays the first entry. A change in the order of
// the enum must be made here too.
constexpr std::array kOpeningByColor{"qiandao2", "qiandao3", "qiandao1"};
constexpr int kFailuresBeforeWayOut = 3;
constexpr float kLongestRetryPause = 8;

}  // namespace

DailyRewardWindow* DailyRewardWindow::create() {
    return make<DailyRewardWindow>();
}

bool DailyRewardWindow::init() {
    if (!BoxWindow::init("DAILY REWARD", [this] { collectButtonDidTap(); })) return false;
    getCloseButton()->setVisible(false);
    const float w = bgSprite_->width();
    subtitleLabel_ = place(systemText("Pick your daily reward!", 20, {122, 198, 255}), bgSprite_,
                           {.anchor = kBottom, .at = {w / 2, 300}});
    addBox(BoxColor::Purple, "daily_purple_box.png", {100, 208});
    addBox(BoxColor::Pink, "daily_pink_box.png", {w - 100, 208});
    addBox(BoxColor::Blue, "daily_blue_box.png", {w / 2, 94});
    return true;
}

void DailyRewardWindow::addBox(BoxColor color, const char* file, Vec2 at) {
    boxes_.at(static_cast<std::size_t>(color)) =
        place(iconButton(file, [this, color] { boxDidTap(color); }), bgSprite_, {.size = {86, 98}, .at = at});
}

void DailyRewardWindow::boxDidTap(BoxColor color) {
    subtitleLabel_->setVisible(false);
    // The boxes are hidden but kept, because the picked one's position is where the flight starts.
    for (Node* box : boxes_) box->setVisible(false);
    const auto index = static_cast<std::size_t>(color);
    openBox(kOpeningByColor.at(index), boxes_.at(index)->getPosition(), [this] { fetchReward(); });
}

void DailyRewardWindow::fetchReward() {
    const auto onReply = whileLive(this, [this](bool ok, int gems) {
        if (!ok) return fetchDidFail();
        // Repeated failures may have brought the button back. From here on the collect button
        // closes the window.
        getCloseButton()->setVisible(false);
        showGems(gems);
    });
    Server::getServer()->checkin(onReply, claim_);
}

// The first failure is retried at once. The following ones wait 1, 2, 4 and then 8 seconds, where
// the pause stays. The third failure brings the close button while the retries go on.
void DailyRewardWindow::fetchDidFail() {
    if (++failures_ == 1) return fetchReward();
    if (failures_ == kFailuresBeforeWayOut) getCloseButton()->setVisible(true);
    runAction(after(retryPause_, [this] { fetchReward(); }));
    retryPause_ = std::min(retryPause_ * 2, kLongestRetryPause);
}

void DailyRewardWindow::collectButtonDidTap() {
    closeButtonDidTap();
    GemLabel::update();
}
