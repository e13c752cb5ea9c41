#pragma once

#include <string>

#include "uikit/Engine.h"

/// A row of the challenge's reward list: who or what brought the dollars, and how many.
class RewardListWidget : public Node {
public:
    static constexpr float kHeight = 37;

    explicit RewardListWidget(int index) : index_(index) {}

    /// `index`, the row's place in the list, picks the colour of its band.
    static RewardListWidget* create(const std::string& name, float dollar, int index);
    using Node::init;
    bool init(const std::string& name, float dollar);

private:
    int index_;
};
