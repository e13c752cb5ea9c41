/*
 * Loads the rewards page by page and shows them as rows over a frame that grows with them. The
 * pager's two callbacks lead to requestRewards(), and a good reply ends in appendRewards(), which
 * adds a row to the list view and an entry to rewards_ together. Loading anew clears both, puts
 * the player's own rewards first and then adds the first page of invitees.
 */
#include <algorithm>

#include "Classes/Node/Challenge/ChallengeWidgets.h"
#include "Classes/Node/Challenge/RewardListWidget.h"
#include "Classes/Scene/DailyScene.h"
#include "data/Config.h"
#include "uikit/Alert.h"
#include "uikit/ScaleSprite.h"

void DailyScene::buildRewardList(Node* artwork) {
    rewardListFrame_ =
        place(kv::ScaleSprite::create("challenge_list_bg_top.png", "challenge_list_bg_center.png",
                                      "challenge_list_bg_bottom.png", kv::ScaleSprite::Direction::Vertical),
              artwork, {.anchor = kTop, .at = {artwork->width() / 2, -10}, .hidden = true});
    rewardListTitleBackground_ = addTitleBar(rewardListFrame_);
    rewardListTitleLabel_ =
        place(systemText("Rewards List", 20, kChallengeTextColor), rewardListFrame_, {.anchor = kTop});
    // Has to run before the hint is placed, since it gives the title the position from which the
    // hint takes its own.
    fitRewardListFrame();
    rewardListHintLabel_ =
        place(systemText("Play game and earn the prize every day", 15, kChallengeEmptyListColor), rewardListFrame_,
              {.at = {rewardListTitleLabel_->x(), bottomOf(rewardListTitleLabel_) / 2}});
}

void DailyScene::fitRewardListFrame() {
    constexpr std::size_t kLeastRows = 3;
    // The frame has room for three rows even when there are fewer. Five rewards make it 79 plus
    // five row heights.
    const float height = 79 + RewardListWidget::kHeight * static_cast<float>(std::max(rewards_.size(), kLeastRows));
    rewardListFrame_->setContentSize({kChallengePanelWidth, height});
    rewardListTitleLabel_->setPosition({kChallengePanelWidth / 2, height - 25});
    highlightTitle(rewardListTitleBackground_, rewardListTitleLabel_);
}

void DailyScene::buildPager() {
    loadMore_ = LoadMore::create([this](const Callback& done) { rewardListLoadNew(done); },
                                 [this](const Callback& done) { rewardListWasPulled(done); });
    loadMore_->setScrollView(listView_);
}

void DailyScene::rewardListWasPulled(const Callback& done) {
    if (std::ssize(rewards_) >= kPageSize) return rewardListLoadMore(done);
    // The first page is not full yet, so any new friend is on that one.
    rewardListLoadNew([this, done] {
        done();
        listView_->scrollToBottom();
    });
}

void DailyScene::rewardListLoadNew(const Callback& done) {
    const auto onPage = [this](const std::vector<Reward>& invitees) {
        // Runs only after a good reply, so a failed reload leaves the old rows and page_ as they
        // were.
        restartRewards();
        page_ = 2;
        appendRewards(invitees);
    };
    requestRewards(1, onPage, done);
}

void DailyScene::rewardListLoadMore(const Callback& done) {
    const auto onPage = [this](const std::vector<Reward>& invitees) {
        // An empty page leaves page_ alone, so the next pull asks for the same page again and can
        // find friends who have joined since.
        if (!invitees.empty()) ++page_;
        appendRewards(invitees);
    };
    requestRewards(page_, onPage, done);
}

void DailyScene::requestRewards(int page, const std::function<void(const std::vector<Reward>&)>& onPage,
                                const Callback& done) {
    const auto onReply = [this, onPage, done](bool ok, const std::vector<Reward>& invitees) {
        if (ok) {
            onPage(invitees);
        } else {
            kv::Alert::alert(kFailureText, this);
        }
        // Runs after a failure too, so the pager learns that the request is over. On success the
        // rows are already in place by then.
        done();
    };
    Server::getServer()->inviteeList(page, kPageSize, whileLive(this, onReply));
}

/// Leaves the rows of the player's own rewards only.
void DailyScene::restartRewards() {
    for (; !rewards_.empty(); rewards_.pop_back()) listView_->removeLastItem();

    const Config* config = Config::getConfig();
    appendRewards({{"Daily reward", config->initDollar}});
    if (config->writeCodeDollar > kNegligibleDollars) appendRewards({{"Invite reward", config->writeCodeDollar}});
    // The "Daily reward" row is there from now on, so the hint for an empty list is not needed
    // again.
    rewardListHintLabel_->setVisible(false);
}

void DailyScene::appendRewards(const std::vector<Reward>& rewards) {
    for (const auto& [name, dollar] : rewards) {
        // The index is the number of entries before this one, so the third row gets 2. The entry
        // must therefore be added after the row is created.
        listView_->pushBackItem(RewardListWidget::create(name, dollar, static_cast<int>(rewards_.size())));
        // The argument must not be rewards_ itself, because growing the vector would invalidate
        // the loop over it.
        rewards_.emplace_back(name, dollar);
    }
    fitRewardListFrame();
}
