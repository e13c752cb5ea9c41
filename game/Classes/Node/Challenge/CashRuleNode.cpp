/*
 * Shows a fixed text of rules under the title, with no state or handlers of its own.
 */
#include "Classes/Node/Challenge/CashRuleNode.h"

#include "Classes/Node/Challenge/ChallengeWidgets.h"

namespace {

constexpr const char* kRules =
    "1.Cash reward will be obtained every time  certain levels is passed.\n\n"
    "2.No time limit. Cash will be accumulated and can be cash out with paypal when it reached to $ 30.\n\n"
    "3.When you do not reach $ 30, the cash you get will always be kept in your account.\n";

}  // namespace

bool CashRuleNode::init() {
    if (!ChallengeNode::init({kChallengePanelWidth, 307}, "RULES")) return false;
    Node* ruleLabel = rulesText(kRules);
    // `rulesText` wraps at 310, so the left margin of 10 leaves 12 on the right of the 332 panel.
    place(ruleLabel, frame_, {.anchor = kTopLeft, .at = {10, frame_->height() - 67}});
    return true;
}
