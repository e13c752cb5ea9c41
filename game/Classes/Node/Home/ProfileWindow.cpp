/*
 * Builds the panel from the current `User`: an empty picture sprite first, then two rows of
 * caption and value. The picture follows by a delayed download that gives the sprite its texture,
 * so the window is complete without it.
 */
#include "Classes/Node/Home/ProfileWindow.h"

#include "data/User.h"
#include "server/Server.h"
#include "uikit/Widgets.h"

ProfileWindow* ProfileWindow::create() {
    return make<ProfileWindow>();
}

bool ProfileWindow::init() {
    const Size panel{visibleSize().width, 317};
    if (!Window::init(panel, "")) return false;
    const User* user = User::getUser();
    // Stays blank if the user has no picture address or the download fails.
    avatarSprite_ = place(Sprite::create(), bgSprite_, {.size = {83, 83}, .at = {panel.width / 2, panel.height - 63}});
    // A cached picture answers at once, and the window is not live until it has been shown.
    if (user->avatar.size() >= 2) runAction(after(0.01f, [this] { loadAvatar(); }));
    buildSection("Name :", user->name, 160);
    buildSection("My Code :", user->userCode, 77);
    return true;
}

void ProfileWindow::buildSection(std::string_view caption, std::string_view value, float y) {
    constexpr Color kCaptionColor{56, 99, 207, 255};
    constexpr float kValueLeft = 160;
    constexpr float kRightMargin = 24;
    const float w = bgSprite_->width();
    Sprite* section = place(picture("section_bg.png"), bgSprite_, {.size = {w, 64}, .at = {w / 2, y}});
    place(systemText(caption, 19, kCaptionColor), section, {.anchor = kRight, .at = {150, 32}});
    // The value starts empty and is cut to the room left in the row: 375 - 160 - 24 = 191 on a
    // panel 375 wide.
    setElided(place(systemText("", 19), section, {.anchor = kLeft, .at = {kValueLeft, 32}}), value,
              w - kValueLeft - kRightMargin);
}

void ProfileWindow::loadAvatar() {
    const auto onDownload = [this](bool ok, const std::string& path) {
        if (ok) avatarSprite_->setTexture(path);
    };
    // The callback holds a bare `this`, so it must not run once the window is gone.
    Server::getServer()->downloadImage(User::getUser()->avatar, whileLive(this, onDownload));
}
