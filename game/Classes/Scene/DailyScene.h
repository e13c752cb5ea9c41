#pragma once

#include <vector>

#include "engine/ui/ListView.h"
#include "server/Server.h"
#include "uikit/ContainerScene.h"
#include "uikit/LoadMore.h"
#include "uikit/NodeAvailable.h"
#include "uikit/Widgets.h"

/// The daily cash challenge. It shows one of four views:
///
///  - the intro, which offers a guest the day's lucky money;
///  - the lucky money, just taken;
///  - the closed view, for a player who has passed the intro without it;
///  - the main view, with the countdown, the invitation code and the reward list.
class DailyScene : public Live<ContainerScene> {
public:
    static DailyScene* create() { return make<DailyScene>(); }
    bool init() override;
    void onEnter() override;

    /// Chooses the first view.
    void updateStatus();
    /// Shows the main view.
    void okButtonDidTap();
    /// Shows the closed view.
    void closeButtonDidTap();

    void backButtonDidTap();
    void ruleButtonDidTap();
    void cashOutButtonDidTap();
    void shareButtonDidTap();
    void inputButtonDidTap();

    // The three ways to the lucky money: from the intro, and from the closed view as a guest or with an account.
    void moneyButtonDidTap();
    void loginButtonDidTap();
    void challengeOpenButtonDidTap();
    void showDailyChallengeOpenReward() {}

    // `done` runs when the reply has been handled, unless the scene has gone.
    void rewardListLoadNew(const Callback& done);
    void rewardListLoadMore(const Callback& done);

private:
    using Reward = Server::Invitee;

    enum class View {
        /// Only the artwork, before the first view has been chosen.
        None,
        Intro,
        /// Only the artwork, while an account's lucky money is being taken.
        AutomaticClaim,
        LuckyMoney,
        Closed,
        Main,
    };

    static constexpr int kPageSize = 20;
    static constexpr float kNavigationBarHeight = 44;
    static constexpr engine::Margins kListMargins{.bottom = 140};

    // DailySceneLayout.cpp
    Node* buildHeaderItem();
    void buildHeaderCard(Node* artwork);
    void buildHeaderButtons();
    void buildCodeLine();
    void buildLuckyMoney();
    void buildNavigation();

    // DailyScene.cpp
    void showIntro();
    void showHeader();
    void updateIssuedDollars();
    void updateAccount();
    void updateCountdown();
    static std::string amountText(float dollars);
    static bool isGuest();

    // DailySceneClaim.cpp
    void askToSignIn(const Callback& onSignedIn, const Callback& otherwise);
    void claim(kv::Button* button, const Callback& onClaimed);
    void showLuckyMoney();

    // DailySceneRewards.cpp
    void buildRewardList(Node* artwork);
    void buildPager();
    void rewardListWasPulled(const Callback& done);
    void requestRewards(int page, const std::function<void(const std::vector<Reward>&)>& onPage, const Callback& done);
    void restartRewards();
    void appendRewards(const std::vector<Reward>& rewards);
    void fitRewardListFrame();

    View view_ = View::None;
    /// The height of the notch or the status bar.
    float topInset_ = 0;
    Node* navigationBar_ = nullptr;
    Node* closeButton_ = nullptr;
    kv::Button* moneyButton_ = nullptr;

    Node* rewardBackground_ = nullptr;
    engine::Label* rewardAmountLabel_ = nullptr;
    Node* rewardCashOutButton_ = nullptr;

    /// The header item, a spacer, and then one row for each of `rewards_`.
    engine::ListView* listView_ = nullptr;
    Node* rollNoticeBackground_ = nullptr;
    engine::Label* rollNoticeLabel_ = nullptr;
    Node* headerBackground_ = nullptr;
    engine::Label* amountLabel_ = nullptr;
    engine::Label* countdownLabel_ = nullptr;
    Node* inviteButton_ = nullptr;
    kv::Button* loginMoneyButton_ = nullptr;
    kv::Button* openMoneyButton_ = nullptr;
    engine::Label* codeLabel_ = nullptr;
    Node* inputCodeButton_ = nullptr;

    Node* rewardListFrame_ = nullptr;
    Node* rewardListTitleLabel_ = nullptr;
    Sprite* rewardListTitleBackground_ = nullptr;
    Node* rewardListHintLabel_ = nullptr;
    /// The page that the next pull asks for.
    int page_ = 1;
    std::vector<Reward> rewards_;
    engine::RefPtr<LoadMore> loadMore_;
    /// The day's lucky money, which the next tap repeats after a failure.
    ActionKey claim_;
    engine::EventDispatcher::Listener unseenChanges_;
};
