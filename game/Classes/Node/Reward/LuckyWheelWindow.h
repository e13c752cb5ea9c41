#pragma once

#include "data/Wheel.h"
#include "server/ActionKey.h"
#include "uikit/Button.h"
#include "uikit/Window.h"

/// A wheel of six prizes. The server draws one for gems, and the wheel then turns until it rests at the top.
class LuckyWheelWindow : public Window {
public:
    static LuckyWheelWindow* create();
    bool init() override;

    void startButtonDidTap();
    void closeButtonDidTap() override;

    void rotationStart() { startButton_->setEnabled(false); }
    void rotationEnd() { startButton_->setEnabled(true); }
    void updateButtonStatus() {}

private:
    void addSegment(int index, const char* file, int value);
    void spinTo(Wheel prize);
    void award(Wheel prize);

    Sprite* wheelDisc_ = nullptr;
    kv::Button* startButton_ = nullptr;
    /// The spin, which the player's next tap repeats after a failure.
    ActionKey spin_;
};
