/*
 * Shows the player's dollars on a card and decides at the tap whether they suffice for the
 * cash-out form. `init` writes the balance into a label once, while the button's handler asks
 * `Player` again. Enough money replaces this popup with the form; too little raises an alert over
 * it and leaves it open.
 */
#include "Classes/Node/Challenge/CashBalanceNode.h"

#include "Classes/Node/Challenge/CashOutNode.h"
#include "Classes/Node/Challenge/CashRuleNode.h"
#include "Classes/Node/Challenge/ChallengeWidgets.h"
#include "data/Player.h"
#include "uikit/Alert.h"
#include "uikit/ContainerScene.h"

bool CashBalanceNode::init() {
    if (!ChallengeNode::init({kChallengePanelWidth, 388}, "BALANCE")) return false;

    Sprite* cashCard = addCashCard(frame_, [this] { ruleButtonDidTap(); });
    const float cardMiddle = cashCard->width() / 2;
    // Plain text with no link to `Player`: a later change of the balance does not reach it.
    place(systemText("$" + Player::getPlayer()->getCashString(), 42, kCashAmountColor), cashCard,
          {.anchor = kTop, .at = {cardMiddle, cashCard->height() - 36}});
    Node* hintLabel = systemText("Get rewards for every 5 levels passed", 13, {99, 160, 130, 255});
    place(hintLabel, cashCard, {.anchor = kBottom, .at = {cardMiddle, 40}});

    constexpr const char* kNotice = "You need to have $30 to cash out with\npaypal. Play game to get more";
    place(centered(systemText(kNotice, 16, kChallengeTextColor)), frame_,
          {.anchor = kTop, .at = onCenterLine(bottomOf(cashCard) - 24)});
    place(cashButton("CASH OUT", [this] { cashOutButtonDidTap(); }), frame_,
          {.anchor = kBottom, .at = onCenterLine(43)});
    return true;
}

void CashBalanceNode::ruleButtonDidTap() {
    ContainerScene::showNode(CashRuleNode::create());
}

void CashBalanceNode::cashOutButtonDidTap() {
    constexpr float kCashOutDollars = 30;
    // Exactly 30 passes, and 29.99 gets the alert.
    if (Player::getPlayer()->cash >= kCashOutDollars) {
        // Dismissal may free the popup, so nothing after it may use a member.
        ContainerScene::dismiss(this);
        ContainerScene::showNode(CashOutNode::create());
    } else {
        kv::Alert::alert("You need to have $30\nto cash out with paypal.", this);
    }
}
