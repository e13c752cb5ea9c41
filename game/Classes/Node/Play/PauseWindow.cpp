/*
 * Builds the pause window's four buttons and reports each tap as an event before acting on it.
 * Retry runs the callback given at creation and then closes the window, while quit replaces the
 * whole scene.
 */
#include "Classes/Node/Play/PauseWindow.h"

#include "Classes/Node/CommonButtons.h"
#include "Classes/Scene/LoadingScene.h"
#include "bridge/Bridge.h"
#include "data/Store.h"
#include "server/AppEvent.h"

PauseWindow* PauseWindow::create(Callback retry) {
    return make<PauseWindow>(std::move(retry));
}

bool PauseWindow::init(Callback retry) {
    const auto [w, h] = Size{visibleSize().width, 313};
    // The base window comes first, because the buttons are placed on its `bgSprite_`.
    if (!Window::init({w, h}, "PAUSE")) return false;
    retryCallback_ = std::move(retry);
    // Kept in a member because `toggleSound` needs the button again on each tap.
    soundButton_ = place(iconButton(soundIcon(), {}, [this] { soundButtonDidTap(); }), bgSprite_,
                         {.anchor = kTopLeft, .at = {99, h - 102}, .scale = 0.65f});
    Node* attitudeButton = iconButton("icon_feedback.png", [this] { attitudeButtonDidTap(); });
    place(attitudeButton, bgSprite_, {.size = {60, 60}, .anchor = kTopRight, .at = {w - 99, h - 102}});
    Node* retryButton = textButton("button_bg_small_blue.png", "Retry", 22, [this] { retryButtonDidTap(); });
    place(retryButton, bgSprite_, {.size = {109, 46}, .anchor = kBottomLeft, .at = {53, 59}});
    Node* quitButton = textButton("button_bg_small_orange.png", "Quit", 22, [this] { quitButtonDidTap(); });
    place(quitButton, bgSprite_, {.size = {109, 46}, .anchor = kBottomRight, .at = {w - 53, 59}});
    return true;
}

void PauseWindow::soundButtonDidTap() {
    // Reads the mute setting before the toggle, so a tap while muted reports "off".
    AppEvent::report("game_pause_sound", Store::getStore()->getMute() ? "off" : "on");
    toggleSound(soundButton_);
}

void PauseWindow::attitudeButtonDidTap() {
    AppEvent::report("game_pause_rate");
    zr::Bridge::getInstance()->goRate();
}

void PauseWindow::retryButtonDidTap() {
    AppEvent::report("game_pause_retry");
    // The callback may be empty; the window closes either way. Closing goes through the override
    // below, so a retry reports `game_pause_retry` and then `game_pause_close`.
    if (retryCallback_) retryCallback_();
    closeButtonDidTap();
}

void PauseWindow::quitButtonDidTap() {
    AppEvent::report("game_pause_quit");
    // The window is not closed first, so quitting sends no close event.
    Director::getInstance()->replaceScene(LoadingScene::create());
}

void PauseWindow::closeButtonDidTap() {
    Window::closeButtonDidTap();
    AppEvent::report("game_pause_close");
}
