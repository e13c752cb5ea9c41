/*
 * Runs a sign-in with one of two providers and passes the result to the opener. The button
 * handlers go through `signIn`, which sets `busy_` until `signInDidEnd` clears it, closes the
 * popup and calls `onLogin_`. The close button takes another way out and calls `onClose_` instead.
 */
#include "Classes/Node/Challenge/ChallengeLoginNode.h"

#include "Classes/Node/Challenge/ChallengeWidgets.h"
#include "Classes/Node/CommonButtons.h"
#include "Classes/Scene/LoadingScene.h"
#include "server/AppEvent.h"
#include "server/Login.h"
#include "uikit/Alert.h"

ChallengeLoginNode* ChallengeLoginNode::create(std::function<void(bool)> onLogin, std::function<void()> onClose,
                                               std::string from) {
    return construct<ChallengeLoginNode>(std::move(onLogin), std::move(onClose), std::move(from));
}

bool ChallengeLoginNode::init() {
    if (!ChallengeNode::init({kChallengePanelWidth, 260}, "LOGIN TO CASH OUT")) return false;
    Node* facebookButton = facebookLoginButton([this] { fbButtonDidTap(); });
    place(facebookButton, frame_, {.anchor = kBottom, .at = onCenterLine(120)});
    Node* googleButton = googleLoginButton([this] { ggButtonDidTap(); });
    place(googleButton, frame_, {.anchor = kBottom, .at = onCenterLine(53)});
    return true;
}

void ChallengeLoginNode::fbButtonDidTap() {
    // Tested before the report, so taps during a running sign-in are not counted.
    if (busy_) return;
    if (reportsEvents()) AppEvent::report(CALL_SITE_CODE, "challenge_open_loginpopup_fb_click");
    signIn(User::LoginFrom::Facebook);
}

void ChallengeLoginNode::ggButtonDidTap() {
    if (busy_) return;
    if (reportsEvents()) AppEvent::report(CALL_SITE_CODE, "challenge_open_loginpopup_google_click");
    signIn(User::LoginFrom::Google);
}

void ChallengeLoginNode::signIn(User::LoginFrom provider) {
    busy_ = true;
    // `onEnd` holds the part that needs this popup. The outer callback captures no `this`, so it
    // can still switch to the signed-in account when the popup is gone.
    auto onEnd = whileLive(this, [this](bool ok) { signInDidEnd(ok); });
    Login::getLogin()->thirdLogin(provider, [onEnd = std::move(onEnd)](bool ok) {
        // Also once the player has left this popup.
        if (ok) LoadingScene::showSignedInAccount();
        onEnd(ok);
    });
}

void ChallengeLoginNode::signInDidEnd(bool ok) {
    busy_ = false;
    // A failure closes the popup as well, so the alert goes on the scene.
    if (!ok) kv::Alert::alert("Login Failed", getScene());
    // Closing may free this popup, so copy the action first.
    const auto onLogin = onLogin_;
    // Calls the base directly: the override would report a click on close and run `onClose_` too.
    ChallengeNode::closeButtonDidTap();
    if (onLogin) onLogin(ok);
}

void ChallengeLoginNode::closeButtonDidTap() {
    if (reportsEvents()) AppEvent::report(CALL_SITE_CODE, "challenge_open_loginpopup_close_click");
    // Copied before closing for the same reason as in `signInDidEnd`.
    const auto onClose = onClose_;
    ChallengeNode::closeButtonDidTap();
    if (onClose) onClose();
}
