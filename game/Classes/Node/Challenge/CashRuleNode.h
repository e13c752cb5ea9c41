#pragma once

#include "Classes/Node/Challenge/ChallengeNode.h"

/// The rules of the dollars that levels pay.
class CashRuleNode : public ChallengeNode {
public:
    static CashRuleNode* create() { return make<CashRuleNode>(); }
    bool init() override;
};
