#pragma once

#include "uikit/Window.h"

/// The player's picture, name and invitation code, as they are when it opens.
class ProfileWindow : public Window {
public:
    static ProfileWindow* create();
    bool init() override;

private:
    void buildSection(std::string_view caption, std::string_view value, float y);
    void loadAvatar();

    Sprite* avatarSprite_ = nullptr;
};
