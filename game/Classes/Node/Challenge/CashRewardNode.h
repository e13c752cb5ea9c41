#pragma once

#include "Classes/Node/Challenge/ChallengeNode.h"

/// Tells the player, under falling coins, how many dollars a level has paid. Closing it asks for an interstitial.
class CashRewardNode : public ChallengeNode {
public:
    explicit CashRewardNode(float amount) : amount_(amount) {}

    static CashRewardNode* create(float amount) { return construct<CashRewardNode>(amount); }
    bool init() override;
    void setContentSize(Size size) override;

    void ruleButtonDidTap();
    void okButtonDidTap() { closeButtonDidTap(); }
    void closeButtonDidTap() override;

private:
    Node* addTotal(float top);

    float amount_;
    Node* goldParticles_ = nullptr;
};
