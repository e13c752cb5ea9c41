#pragma once

#include "data/Prop.h"
#include "server/ActionKey.h"
#include "uikit/NodeAvailable.h"

/// A row of the props window that buys a quantity of its prop. A purchase closes the window that holds the row.
class PropSectionNode : public Live<Node> {
public:
    PropSectionNode(const Prop& prop, int quantity) : prop_(prop), quantity_(quantity) {}

    static PropSectionNode* create(const Prop& prop, int quantity);
    bool init() override;
    void setContentSize(Size size) override;

    void buyButtonDidTap();

private:
    int cost() const;
    void reportPurchase() const;
    void purchaseDidEnd(bool ok);

    Prop prop_;
    int quantity_;
    bool busy_ = false;
    /// The row's sale, which the player's next tap repeats after a failure.
    ActionKey sale_;
    Sprite* background_ = nullptr;
    Sprite* propIcon_ = nullptr;
    engine::Label* quantityLabel_ = nullptr;
    engine::Button* buyButton_ = nullptr;
};
