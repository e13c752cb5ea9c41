#pragma once

#include "uikit/Window.h"

/// The sound switch, the invitation to share and the way to the profile.
class SettingWindow : public Window {
public:
    static SettingWindow* create();
    bool init() override;

    void soundButtonDidTap();
    void shareButtonDidTap();
    /// A guest is asked to sign in first.
    void profileButtonDidTap();

private:
    engine::Button* soundButton_ = nullptr;
};
