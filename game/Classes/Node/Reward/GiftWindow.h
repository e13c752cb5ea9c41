#pragma once

#include <optional>
#include <vector>

#include "data/Level.h"
#include "data/Wheel.h"
#include "server/ActionKey.h"
#include "uikit/Widgets.h"
#include "uikit/Window.h"

/// Shows rewards. Only its own buttons close it.
class GiftWindow : public Window {
public:
    /// Offers the rewards of cleared blocks for an advertisement.
    static GiftWindow* create(const std::vector<Level::Reward>& rewards);
    /// Shows a prize of the wheel that has been granted already. `onCollect` runs once the window has closed.
    static GiftWindow* create(Wheel::Type type, int amount, Callback onCollect);

    using Window::init;
    bool init(const std::vector<Level::Reward>& rewards);
    bool init(Wheel::Type type, int amount, Callback onCollect);
    void setContentSize(Size size) override;

    void adButtonDidTap();
    void noButtonDidTap();
    void collectButtonDidTap();

private:
    bool initFrame(std::string_view title);
    void addItem(Level::Reward kind, std::optional<int> count, float x);
    void adDidEnd(bool watched);
    void rewardsDidArrive(bool ok);
    void getDidFail(const char* text);

    Sprite* section_ = nullptr;
    /// The point under the panel that the buttons stand on.
    Node* footer_ = nullptr;
    std::vector<Level::Reward> rewards_;
    /// From a tap on GET until its advertisement or its request fails, so that the rewards are paid once.
    bool busy_ = false;
    /// The rewards' payment, which the next GET repeats after a failure.
    ActionKey payment_;
    Callback onCollect_;
};
