#pragma once

#include "Classes/Node/Challenge/ChallengeNode.h"

/// The notice of the amount from which the daily challenge pays out.
class ChallengeCashNode : public ChallengeNode {
public:
    static ChallengeCashNode* create() { return make<ChallengeCashNode>(); }
    bool init() override;
};
