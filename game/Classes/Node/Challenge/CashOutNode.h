#pragma once

#include "Classes/Node/Challenge/ChallengeNode.h"

/// The cash-out form. What is typed into it is neither read nor sent.
class CashOutNode : public ChallengeNode {
public:
    static CashOutNode* create() { return make<CashOutNode>(); }
    bool init() override;

    void cashOutButtonDidTap();
};
