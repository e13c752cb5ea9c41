#pragma once

#include <functional>

#include "Classes/Node/Challenge/ChallengeNode.h"
#include "engine/ui/PageView.h"

/// The challenge's rules and the record of redemptions, on two pages with a tab each. A swipe turns the page and
/// leaves the tabs as they are.
class ChallengeRuleNode : public ChallengeNode {
public:
    static ChallengeRuleNode* create() { return make<ChallengeRuleNode>(); }
    bool init() override;

    /// Marks one of the two tab labels as the chosen one.
    void adjustTitleBg(engine::Label* selected);
    void ruleButtonDidTap();
    void recordButtonDidTap();

private:
    engine::Label* addTab(std::string_view title, float x, std::function<void()> onTap);

    engine::Label* ruleTabLabel_ = nullptr;
    engine::Label* recordTabLabel_ = nullptr;
    Sprite* tabBar_ = nullptr;
    engine::PageView* pageView_ = nullptr;
};
