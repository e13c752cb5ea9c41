/*
 * Takes the day's lucky money and moves on to the view that follows. The three tap handlers share
 * claim(), which locks the button it is given, sends the request and unlocks the button when the
 * reply comes. A guest who taps in the intro or the closed view has to get through askToSignIn()
 * first.
 */
#include "Classes/Node/Challenge/ChallengeLoginNode.h"
#include "Classes/Scene/DailyScene.h"
#include "data/Config.h"
#include "server/AppEvent.h"
#include "uikit/Alert.h"

void DailyScene::moneyButtonDidTap() {
    const auto takeMoney = [this] { claim(moneyButton_, [this] { showLuckyMoney(); }); };
    if (!isGuest()) return takeMoney();
    AppEvent::report(CALL_SITE_CODE, "challenge_open_getluckmoney_click");
    askToSignIn(takeMoney, [this] { closeButtonDidTap(); });
}

void DailyScene::loginButtonDidTap() {
    AppEvent::report(CALL_SITE_CODE, "challenge_getluckymoney_click");
    const auto takeMoney = [this] { claim(loginMoneyButton_, [this] { okButtonDidTap(); }); };
    if (!isGuest()) return takeMoney();
    // Stays off during the sign-in. A refusal turns it on again, and after a sign-in the reply in
    // claim() does.
    loginMoneyButton_->setEnabled(false);
    askToSignIn(takeMoney, [this] { loginMoneyButton_->setEnabled(true); });
}

void DailyScene::challengeOpenButtonDidTap() {
    claim(openMoneyButton_, [this] { okButtonDidTap(); });
}

void DailyScene::askToSignIn(const Callback& onSignedIn, const Callback& otherwise) {
    // A failed login and a dismissed popup take the same way out.
    const auto onLogin = [onSignedIn, otherwise](bool ok) { ok ? onSignedIn() : otherwise(); };
    showNode(ChallengeLoginNode::create(whileLive(this, onLogin), whileLive(this, otherwise),
                                        ChallengeLoginNode::kFromChallenge));
}

void DailyScene::claim(kv::Button* button, const Callback& onClaimed) {
    button->setEnabled(false);
    const auto onReply = whileLive(this, [this, button, onClaimed](bool ok) {
        button->setEnabled(true);
        if (ok) return onClaimed();
        kv::Alert::alert(kFailureText, this);
        // The automatic claim runs with no control on the screen.
        if (view_ == View::AutomaticClaim) closeButtonDidTap();
    });
    // The three buttons share claim_, so after a failure in the intro a tap in the closed view
    // repeats that claim.
    Server::getServer()->dailyChallengeOpen(onReply, claim_);
}

void DailyScene::showLuckyMoney() {
    // The player has left the intro while the claim was on its way, and the panel would lie across the header.
    if (view_ == View::Closed || view_ == View::Main) return okButtonDidTap();

    view_ = View::LuckyMoney;
    hide({moneyButton_, closeButton_});
    // The list stays disabled here until showHeader() turns it on.
    listView_->setMargins(kListMargins);
    rewardAmountLabel_->setString(amountText(Config::getConfig()->initDollar));
    show({rewardBackground_, rewardCashOutButton_});
}
