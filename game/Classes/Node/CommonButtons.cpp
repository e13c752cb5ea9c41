/*
 * Makes ready-sized buttons for several screens and keeps the sound button's icon in step with the
 * stored mute setting. The makers take the tap action and leave placement to the caller. The sound
 * functions hold no state: `Store` has the setting, and the icon is derived from it.
 */
#include "Classes/Node/CommonButtons.h"

#include "data/Store.h"
#include "uikit/MultiAdButton.h"

namespace {

kv::Button* loginButton(std::string_view file, std::string_view title, Callback onTap) {
    kv::Button* button = textButton(file, title, 16, std::move(onTap));
    button->setContentSize({265, 49});
    return button;
}

}  // namespace

kv::Button* facebookLoginButton(Callback onTap) {
    return loginButton("facebook_login.png", "    LOGIN WITH FACEBOOK", std::move(onTap));
}

kv::Button* googleLoginButton(Callback onTap) {
    return loginButton("google_login.png", "LOGIN WITH GOOGLE", std::move(onTap));
}

kv::Button* collectButton(Callback onTap) {
    kv::Button* button = textButton("button_bg_small_orange.png", "COLLECT", 24, std::move(onTap));
    button->setContentSize({132, 51});
    return button;
}

kv::Button* rewardedAdButton(int multiple, Callback onTap) {
    kv::Button* button = MultiAdButton::create(multiple);
    button->setContentSize({155, 75});
    // Attached separately, because `create` takes the multiple alone.
    button->onTap(std::move(onTap));
    return button;
}

// Returns string literals, so the caller may keep the pointer.
const char* soundIcon() {
    return Store::getStore()->getMute() ? "icon_volume_off.png" : "icon_volume_on.png";
}

void toggleSound(engine::Button* soundButton) {
    Store* store = Store::getStore();
    // Must come before the icon is loaded, since `soundIcon` reads the setting back from `Store`.
    store->setMute(!store->getMute());
    soundButton->loadTextureNormal(soundIcon());
}
