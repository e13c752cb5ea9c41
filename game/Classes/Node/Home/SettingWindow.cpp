/*
 * Lays out three buttons in a row and reports the sound and share taps as events before acting on
 * them. The profile button either opens the profile at once or goes through the sign-in screen
 * first.
 */
#include "Classes/Node/Home/SettingWindow.h"

#include "Classes/Node/Challenge/ChallengeLoginNode.h"
#include "Classes/Node/CommonButtons.h"
#include "Classes/Node/Home/ProfileWindow.h"
#include "Classes/Node/HostActions.h"
#include "data/Store.h"
#include "data/User.h"
#include "server/AppEvent.h"
#include "uikit/ContainerScene.h"

SettingWindow* SettingWindow::create() {
    return make<SettingWindow>();
}

bool SettingWindow::init() {
    const float w = visibleSize().width;
    if (!Window::init({w, 225}, "SETTING")) return false;
    // Kept in a field because `toggleSound` has to change its picture.
    soundButton_ = place(iconButton(soundIcon(), {}, [this] { soundButtonDidTap(); }), bgSprite_,
                         {.at = {78, 100}, .scale = 0.65f});
    Node* shareButton = iconButton("icon_share.png", [this] { shareButtonDidTap(); });
    place(shareButton, bgSprite_, {.size = {60, 60}, .at = {w / 2, 100}});
    Node* profileButton = iconButton("icon_profile.png", [this] { profileButtonDidTap(); });
    place(profileButton, bgSprite_, {.size = {60, 60}, .at = {w - 78, 100}});
    return true;
}

void SettingWindow::soundButtonDidTap() {
    // The event is picked from the mute state before the switch, so this line must stay ahead of
    // `toggleSound`.
    AppEvent::report(Store::getStore()->getMute() ? "home_settings_sound_off" : "home_settings_sound_on");
    toggleSound(soundButton_);
}

void SettingWindow::shareButtonDidTap() {
    AppEvent::report("home_settings_rate");
    shareInvitationFrom(this);
}

void SettingWindow::profileButtonDidTap() {
    if (User::getUser()->from != User::LoginFrom::Guest) return ContainerScene::showNode(ProfileWindow::create());

    // The profile window is created only after the sign-in succeeds, because it reads the user's
    // name, code and picture as it is built. A failure leaves the settings open with a toast.
    const auto onLogin = [this](bool ok) {
        if (ok) return ContainerScene::showNode(ProfileWindow::create());
        kv::Alert::alert(kFailureText, this);
    };
    ContainerScene::showNode(ChallengeLoginNode::create(whileLive(this, onLogin), {}, ""));
}
