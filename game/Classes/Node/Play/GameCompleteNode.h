#pragma once

#include "engine/ui/LoadingBar.h"
#include "uikit/Armatures.h"
#include "uikit/Mask.h"
#include "uikit/NodeAvailable.h"

/// The result of a won level: its coins, and a cash bar that fills over five levels.
class GameCompleteNode : public Live<kv::Mask> {
public:
    GameCompleteNode(int level, int coins, float dollars, Callback next)
        : level_(level), coins_(coins), dollars_(dollars), next_(std::move(next)) {}

    /// `level` is the one just completed; `next` runs once NEXT has closed the screen.
    static GameCompleteNode* create(int level, int coins, float dollars, Callback next);
    static SkeletonFactory* getSkeletonFactory();

    bool init() override;
    void setContentSize(Size size) override;

    void backButtonDidTap();
    void nextButtonDidTap();

private:
    void buildContent();
    void buildCashBar(Vec2 topLeft);
    void entranceDidEnd();

    int level_;
    int coins_;
    float dollars_;
    Callback next_;
    Node* contentNode_ = nullptr;
    engine::LoadingBar* cashBar_ = nullptr;
    kv::Button* nextButton_ = nullptr;
    ArmatureDisplay* armature_ = nullptr;
};
