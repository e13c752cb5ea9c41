#pragma once

#include "Classes/Node/Home/YesWindow.h"

/// Sends the player to the store for a newer version. Nothing closes it.
class ForceUpdateWindow : public YesWindow {
public:
    static ForceUpdateWindow* create();
    bool init() override;

    void updateButtonDidTap();
};
