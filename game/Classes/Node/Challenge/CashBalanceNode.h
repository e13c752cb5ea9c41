#pragma once

#include "Classes/Node/Challenge/ChallengeNode.h"

/// The dollars that the player has won in levels, as they stood when the popup was built.
class CashBalanceNode : public ChallengeNode {
public:
    static CashBalanceNode* create() { return make<CashBalanceNode>(); }
    bool init() override;

    void ruleButtonDidTap();
    void cashOutButtonDidTap();
};
