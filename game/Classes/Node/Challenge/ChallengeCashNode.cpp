/*
 * Shows one fixed notice of two lines in the middle of a panel with an empty title.
 */
#include "Classes/Node/Challenge/ChallengeCashNode.h"

#include "Classes/Node/Challenge/ChallengeWidgets.h"

bool ChallengeCashNode::init() {
    if (!ChallengeNode::init({kChallengePanelWidth, 140}, "")) return false;
    place(centered(systemText("Achieve to $100\n to cash out with Paypal", 18, kChallengeTextColor)), frame_,
          {.at = frame_->middle()});
    return true;
}
