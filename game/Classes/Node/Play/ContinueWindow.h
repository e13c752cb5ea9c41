#pragma once

#include "uikit/Widgets.h"
#include "uikit/Window.h"

/// Offers to go on with a lost game for an advertisement. Declining, after a countdown, leads to the game-over screen.
class ContinueWindow : public Window {
public:
    ContinueWindow(int score, Callback onContinue, Callback onNewGame)
        : onContinue_(std::move(onContinue)), onNewGame_(std::move(onNewGame)), score_(score) {}

    /// `onNewGame` becomes the game-over screen's retry action.
    static ContinueWindow* create(int score, Callback onContinue, Callback onNewGame);
    bool init() override;
    void onEnter() override;

    void adButtonDidTap();
    void noButtonDidTap();

private:
    void startCountdown();

    Callback onContinue_;
    Callback onNewGame_;
    int score_;
    kv::Button* adButton_ = nullptr;
    kv::Button* noButton_ = nullptr;
};
