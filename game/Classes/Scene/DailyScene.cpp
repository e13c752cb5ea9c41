/*
 * Chooses which view of the daily challenge is on the screen and fills in its texts. On entry
 * updateStatus() decides from two facts, whether the player has a provider account and whether
 * Config has the challenge open, and the button handlers move on from there. A view change records
 * view_ and then shows and hides nodes that init() has already built. The texts come from Config
 * and User at the moment of the call, so they have to be refreshed after a change in either.
 */
#include "Classes/Scene/DailyScene.h"

#include <algorithm>
#include <ctime>

#include "Classes/Node/Challenge/ChallengeCashNode.h"
#include "Classes/Node/Challenge/ChallengeInputNode.h"
#include "Classes/Node/Challenge/ChallengeRuleNode.h"
#include "Classes/Node/HostActions.h"
#include "Classes/Scene/LoadingScene.h"
#include "data/Config.h"
#include "data/Numbers.h"
#include "data/Player.h"
#include "data/Store.h"
#include "engine/base/Clock.h"
#include "server/AppEvent.h"

namespace {

constexpr std::time_t kChallengeSeconds = 24 * 60 * 60;

// The code line on the header card: how wide it may be alone and beside "INPUT CODE", where its text must end beside
// the button, and the blanks that push the centred text aside for it.
constexpr float kCodeWidthAlone = 300;
constexpr float kCodeWidthBesideButton = 165;
constexpr float kCodeEndsBeforeButton = 189;
constexpr std::size_t kBlanksBeforeButton = 17;

// LoginFrom::None fails this test just as Guest does, so both get the intro or the closed view on
// entry.
bool hasProviderAccount() {
    const User::LoginFrom from = User::getUser()->from;
    return from != User::LoginFrom::None && from != User::LoginFrom::Guest;
}

/// From 23:59:59 down to 00:00:00, where it stays.
std::string timeLeftText() {
    const std::time_t expiry = Config::getConfig()->challengeOpenTime + kChallengeSeconds;
    // The upper bound stops one second short of a day, because a full 86400 seconds would print as
    // 00:00:00. With 3700 seconds left the text is 01:01:40.
    const auto seconds = std::clamp<std::time_t>(expiry - engine::Clock::nowInSeconds(), 0, kChallengeSeconds - 1);
    std::tm time{};
    char text[sizeof "00:00:00"];
    // gmtime_r reads the remaining seconds as a time after midnight UTC, so no time zone offset
    // gets into the text.
    std::strftime(text, sizeof text, "%H:%M:%S", gmtime_r(&seconds, &time));
    return text;
}

}  // namespace

void DailyScene::onEnter() {
    Live::onEnter();
    // The first view may open a popup, and popups open on the running scene.
    updateStatus();
}

void DailyScene::updateStatus() {
    const bool taken = Config::getConfig()->challengeOpen;
    if (!hasProviderAccount()) return taken ? closeButtonDidTap() : showIntro();

    listView_->setMargins(kListMargins);
    if (taken) return okButtonDidTap();
    // Has to be set before the claim goes out: on a failure claim() looks for this value to know
    // that it must open the closed view.
    view_ = View::AutomaticClaim;
    listView_->setEnabled(false);
    // The player is no guest here, so this goes straight to claim() without asking for a sign-in,
    // and moneyButton_ stays hidden.
    moneyButtonDidTap();
}

void DailyScene::showIntro() {
    view_ = View::Intro;
    // The top margin is 44 + 44 = 88 with a notch and 20 + 44 = 64 without.
    listView_->setMargins({.top = topInset_ + kNavigationBarHeight, .bottom = kListMargins.bottom});
    listView_->setEnabled(false);
    show({moneyButton_, closeButton_});
}

// The part that the closed and main views share. It hides both claim buttons, so
// closeButtonDidTap() has to call it before it shows one of them.
void DailyScene::showHeader() {
    listView_->setMargins(kListMargins);
    listView_->setEnabled(true);
    show({navigationBar_, rollNoticeBackground_, headerBackground_, rewardListFrame_});
    hide({closeButton_, moneyButton_, loginMoneyButton_, openMoneyButton_, rewardBackground_, rewardCashOutButton_});
}

void DailyScene::closeButtonDidTap() {
    view_ = View::Closed;
    showHeader();
    show({isGuest() ? loginMoneyButton_ : openMoneyButton_});
}

void DailyScene::okButtonDidTap() {
    view_ = View::Main;
    showHeader();
    updateIssuedDollars();
    updateAccount();
    show({codeLabel_, inviteButton_});
    // The main view can be entered again, for example when a late claim reply arrives, and a
    // second pulse must not run on top of the first.
    inviteButton_->stopAllActions();
    inviteButton_->runAction(repeatForever(sequence(scaleTo(0.5f, 0.9f), scaleTo(0.5f, 1))));

    const bool needsCode = !User::getUser()->isWriteCode;
    inputCodeButton_->setVisible(needsCode);
    if (needsCode && Store::getStore()->needShowInvitationCodeNode()) inputButtonDidTap();
    loadMore_->loadNew();
}

bool DailyScene::isGuest() {
    return User::getUser()->from == User::LoginFrom::Guest;
}

std::string DailyScene::amountText(float dollars) {
    return "$ " + Player::getCashString(dollars);
}

void DailyScene::updateIssuedDollars() {
    const auto dollars = truncated<std::int64_t>(Config::getConfig()->issuedDollar);
    rollNoticeLabel_->setString("$" + std::to_string(dollars) + " has been issued today");
}

// buildCodeLine() calls this before inputCodeButton_ exists, so it must not touch that button.
void DailyScene::updateAccount() {
    amountLabel_->setString(amountText(Config::getConfig()->dollar));

    const User* user = User::getUser();
    const float middle = headerBackground_->middle().x;
    setElided(codeLabel_, "My code: " + user->userCode, user->isWriteCode ? kCodeWidthAlone : kCodeWidthBesideButton);
    // Undoes the shift of an earlier call, so the text returns to the middle once a code has been
    // entered.
    codeLabel_->setPosition({middle, codeLabel_->y()});
    if (user->isWriteCode) return;

    // Blanks push the centred text aside for "INPUT CODE". A code of wide letters has to move further.
    const float textWidth = codeLabel_->width();
    // The width was measured without the blanks. If they take up 60, a text 165 wide makes a label
    // 225 wide, and 189 - 165 + 112.5 = 136.5 puts the visible text from 24 to 189. The smaller of
    // this and the middle is used, so the text cannot end beyond 189.
    codeLabel_->setString(codeLabel_->getString() + std::string(kBlanksBeforeButton, ' '));
    codeLabel_->setPosition(
        {std::min(middle, kCodeEndsBeforeButton - textWidth + codeLabel_->width() / 2), codeLabel_->y()});
}

// Runs twice a second from the moment the card is built. Until the challenge is open, the label
// keeps the text it was built with.
void DailyScene::updateCountdown() {
    if (!Config::getConfig()->challengeOpen) return;
    countdownLabel_->setString("Rewards will expire after " + timeLeftText() +
                               "\nAchieve to $100 to cash out with Paypal");
}

void DailyScene::backButtonDidTap() {
    AppEvent::report(CALL_SITE_CODE, "challenge_close_click");
    Director::getInstance()->replaceScene(LoadingScene::create());
    showCappedInterstitial("DailyChallengeAd");
}

void DailyScene::ruleButtonDidTap() {
    AppEvent::report(CALL_SITE_CODE, "challenge_rule_click");
    showNode(ChallengeRuleNode::create());
}

void DailyScene::cashOutButtonDidTap() {
    showNode(ChallengeCashNode::create());
}

void DailyScene::shareButtonDidTap() {
    AppEvent::report(CALL_SITE_CODE, "challenge_invite_click");
    shareInvitationFrom(this);
}

void DailyScene::inputButtonDidTap() {
    AppEvent::report(CALL_SITE_CODE, "challenge_inputcode_click");
    // An accepted code frees the full width for the code line, and the reload lets
    // restartRewards() add the "Invite reward" row.
    showNode(ChallengeInputNode::create(whileLive(this, [this](bool accepted) {
        if (!accepted) return;
        inputCodeButton_->setVisible(!User::getUser()->isWriteCode);
        updateAccount();
        loadMore_->loadNew();
    })));
}
