/*
 * Builds the popup for a level's dollars: the reward on the card, the new total below it, and a
 * particle system behind the panel. OK and the close button both end in `closeButtonDidTap`, which
 * dismisses the popup and then requests the advertisement. The particles belong to the popup
 * itself and not to the panel, so `setContentSize` has to place them again.
 */
#include "Classes/Node/Challenge/CashRewardNode.h"

#include "Classes/Node/Challenge/CashRuleNode.h"
#include "Classes/Node/Challenge/ChallengeWidgets.h"
#include "Classes/Node/HostActions.h"
#include "data/Player.h"
#include "engine/particles/ParticleSystem.h"
#include "server/AppEvent.h"
#include "uikit/ContainerScene.h"

bool CashRewardNode::init() {
    if (!ChallengeNode::init({kChallengePanelWidth, 388}, "CONGRATULATIONS")) return false;
    // Comes after the base's `init`, so a popup that could not be built is not counted as shown.
    AppEvent::report(CALL_SITE_CODE, "game_moneypopup_show");

    Sprite* cashCard = addCashCard(frame_, [this] { ruleButtonDidTap(); });
    // An amount of 0.0001 or less is written as a plain "0" and skips the money format.
    const std::string amountText = amount_ > kNegligibleDollars ? Player::getCashString(amount_) : "0";
    place(systemText("+$" + amountText, 42, kCashAmountColor), cashCard, {.at = cashCard->middle()});
    Node* totalBackground = addTotal(bottomOf(cashCard) - 17);

    constexpr const char* kNotice = "Level reward for you. You need to have\n$30 to cash out with paypal.";
    place(centered(systemText(kNotice, 12, kChallengeNoteColor)), frame_,
          {.anchor = kTop, .at = onCenterLine(bottomOf(totalBackground) - 15)});
    place(cashButton("OK", [this] { okButtonDidTap(); }), frame_, {.anchor = kBottom, .at = onCenterLine(35)});

    goldParticles_ = place(engine::ParticleSystem::create("gold_fall.plist"), this);
    frame_->setLocalZOrder(1);  // The coins fall behind it.
    return true;
}

// The label is made first because the background takes its width from it, plus 5 on either side.
// The background is returned so that the notice can hang below it.
Node* CashRewardNode::addTotal(float top) {
    engine::Label* totalLabel = systemText("Total: $" + Player::getPlayer()->getCashString(), 15);
    Sprite* totalBackground = place(picture("cash_total_bg.png"), frame_,
                                    {.size = {totalLabel->width() + 10, 24}, .anchor = kTop, .at = onCenterLine(top)});
    place(totalLabel, totalBackground, {.at = totalBackground->middle()});
    return totalBackground;
}

void CashRewardNode::setContentSize(Size size) {
    ChallengeNode::setContentSize(size);
    arrange(goldParticles_, {.at = size.at(kTop)});
}

void CashRewardNode::ruleButtonDidTap() {
    ContainerScene::showNode(CashRuleNode::create());
}

void CashRewardNode::closeButtonDidTap() {
    // The popup may be gone after this call, so no member is used below it.
    ChallengeNode::closeButtonDidTap();
    showInterstitial();
}
