// The home screen's sign-in and its chain of start-up requests.

#include <array>
#include <utility>

#include "Classes/Node/Home/ForceUpdateWindow.h"
#include "Classes/Node/Reward/DailyRewardWindow.h"
#include "Classes/PushToken.h"
#include "Classes/Scene/LoadingScene.h"
#include "data/Config.h"
#include "data/Player.h"
#include "server/AppEvent.h"
#include "server/Login.h"
#include "uikit/Alert.h"
#include "uikit/Widgets.h"

namespace {

constexpr float kRetrySeconds = 3;
/// How long the sign-in may take, which can wait on the host; no longer than a request may take to be answered.
constexpr float kSignInSeconds = 60;

struct Step {
    /// What the analytics call a failure of this step.
    const char* name;
    void (*request)(Server::Done);
};

void fetchMissionPage(Server::Done done) {
    const int page = Config::missionPageOf(Player::getPlayer()->level);
    Server::getServer()->missionConfig(page, Config::kMissionPageSize, std::move(done));
}

constexpr std::array kSteps{
    Step{"config", [](Server::Done done) { Server::getServer()->config(std::move(done)); }},
    Step{"prop_config", [](Server::Done done) { Server::getServer()->propConfig(std::move(done)); }},
    Step{"fetch_trim_words", [](Server::Done done) { Server::getServer()->fetchWords(false, std::move(done)); }},
    Step{"login", [](Server::Done done) { Login::getLogin()->autoLoginWithin(kSignInSeconds, std::move(done)); }},
    Step{"mission_config", fetchMissionPage},
};

/// One run of the start-up requests, each made from the reply to the last. It goes on filling the records when the
/// home screen has gone, so it reaches the screens only through its callbacks.
struct Chain {
    Callback onFailure;
    Callback onForcedUpdate;
    /// Runs when the last step has succeeded, and the end requests go out.
    Callback onEnd;
    Callback onReady;
    Callback onRewardPending;

    void start() const {
        AppEvent::report("loading_config_start");
        Server::getServer()->forceUpdate([*this](bool ok, bool mustUpdate) {
            if (!ok) return fail("force_update");
            if (mustUpdate) return onForcedUpdate();
            run(0);
        });
    }

    void run(std::size_t step) const {
        if (step == kSteps.size()) return finish();
        kSteps[step].request([*this, step](bool ok) { ok ? run(step + 1) : fail(kSteps[step].name); });
    }

    void fail(const char* stepName) const {
        onFailure();
        AppEvent::report("loading_config_end", stepName);
    }

    void finish() const {
        onEnd();
        Server* server = Server::getServer();
        server->dailyChallengeIsOpen([*this](bool) { onReady(); });
        AppEvent::report("loading_config_end");
        server->checkinStatus([*this](bool pending) {
            if (pending) onRewardPending();
        });
        server->fetchWords(true, {});
        sendPushTokenOnce();
    }
};

}  // namespace

void LoadingScene::onEnter() {
    Live::onEnter();
    liveHome_ = this;
}

void LoadingScene::onExit() {
    Live::onExit();
    // The next home screen may have come on stage first.
    if (liveHome_ == this) liveHome_ = nullptr;
}

void LoadingScene::loadConfig() {
    if (loginPending_) return;
    if (chainState_ == ChainState::Ended) return showStartButton();
    // A chain under way reaches this screen when it ends.
    if (chainState_ == ChainState::Idle) startChain();
}

void LoadingScene::startChain() {
    chainState_ = ChainState::Running;
    const Chain chain{
        .onFailure =
            [] {
                chainState_ = ChainState::Idle;
                if (liveHome_) liveHome_->reloadConfig();
            },
        .onForcedUpdate =
            [] {
                chainState_ = ChainState::Idle;
                showNode(ForceUpdateWindow::create());
            },
        .onEnd = [] { chainState_ = ChainState::Ended; },
        .onReady =
            [] {
                if (liveHome_) liveHome_->showStartButton();
            },
        .onRewardPending =
            [] {
                if (liveHome_) showNode(DailyRewardWindow::create());
            },
    };
    chain.start();
}

void LoadingScene::reloadConfig() {
    if (!netErrorSprite_) {
        netErrorSprite_ = place(picture("net_error.png"), this, {.size = {60, 60}, .at = startButton_->getPosition()});
        netErrorSprite_->runAction(repeatForever(rotateBy(1, 360)));
    }
    kv::Alert::alert(kFailureText, this);
    runAction(after(kRetrySeconds, [this] { loadConfig(); }));
}

void LoadingScene::fbButtonDidTap() {
    if (signingInWith_ == User::LoginFrom::Facebook) return;
    AppEvent::report(CALL_SITE_CODE, "launch_fb_login_click");
    loginWith(User::LoginFrom::Facebook);
}

void LoadingScene::ggButtonDidTap() {
    if (signingInWith_ == User::LoginFrom::Google) return;
    AppEvent::report(CALL_SITE_CODE, "launch_google_login_click");
    loginWith(User::LoginFrom::Google);
}

void LoadingScene::guestButtonDidTap() {
    AppEvent::report(CALL_SITE_CODE, "launch_guest_login_click");
    signingInWith_ = User::LoginFrom::None;
    // The choice holds for every later home screen, and whatever a refused provider left stored.
    Login::getLogin()->chooseGuest();
    stopAwaitingLogin();
}

void LoadingScene::loginWith(User::LoginFrom provider) {
    signingInWith_ = provider;
    const auto onResult = [this](bool ok) {
        signingInWith_ = User::LoginFrom::None;
        if (ok) return stopAwaitingLogin();
        kv::Alert::alert(kFailureText, this);
    };
    Login::getLogin()->thirdLogin(provider, whileLive(this, onResult));
}

void LoadingScene::stopAwaitingLogin() {
    loginPending_ = false;
    loadConfig();
    showUINode();
}

void LoadingScene::showSignedInAccount() {
    if (liveHome_ && liveHome_->startButton_->isVisible()) liveHome_->showAccount();
}
