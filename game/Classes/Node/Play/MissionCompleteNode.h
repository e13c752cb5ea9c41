#pragma once

#include "uikit/Mask.h"
#include "uikit/Widgets.h"

/// Announces a finished level and its coins. No screen opens it: the game shows `GameCompleteNode`.
class MissionCompleteNode : public kv::Mask {
public:
    MissionCompleteNode(int level, int amount, Callback onCollect)
        : level_(level), amount_(amount), onCollect_(std::move(onCollect)) {}

    static MissionCompleteNode* create(int level, int amount, Callback onCollect);
    bool init() override;
    void setContentSize(Size size) override;

    void collectButtonDidTap();

private:
    int level_;
    int amount_;
    Callback onCollect_;
    Node* column_ = nullptr;
};
