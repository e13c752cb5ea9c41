#pragma once

#include "uikit/Widgets.h"
#include "uikit/Window.h"

/// The sound switch, rating, retry and quit. It stops nothing on the play screen beneath.
class PauseWindow : public Window {
public:
    static PauseWindow* create(Callback retry);
    using Window::init;
    bool init(Callback retry);

    void soundButtonDidTap();
    void attitudeButtonDidTap();
    void retryButtonDidTap();
    void quitButtonDidTap();
    void closeButtonDidTap() override;

private:
    Callback retryCallback_;
    engine::Button* soundButton_ = nullptr;
};
