// Where the home screen's buttons lead.

#include "Classes/Node/Challenge/CashBalanceNode.h"
#include "Classes/Node/Home/ResumeWindow.h"
#include "Classes/Node/Home/SettingWindow.h"
#include "Classes/Node/HostActions.h"
#include "Classes/Node/Reward/CheckinWindow.h"
#include "Classes/Node/Reward/LuckyWheelWindow.h"
#include "Classes/Scene/DailyScene.h"
#include "Classes/Scene/GameScene.h"
#include "Classes/Scene/LoadingScene.h"
#include "data/Config.h"
#include "data/Store.h"
#include "server/AppEvent.h"
#include "server/Server.h"
#include "uikit/Alert.h"

namespace {

// With `restore`, the stored game goes on; without it, a new one begins. Either way the home
// screen is replaced, not kept beneath.
void startSurvival(bool restore) {
    Director::getInstance()->replaceScene(GameScene::create(restore));
}

}  // namespace

void LoadingScene::startButtonDidTap() {
    AppEvent::report("home_start", "mission");
    // The level to play is the one that the report of the last won level left, so it waits for that to be decided.
    if (std::exchange(levelPending_, true)) return;
    Server::getServer()->whenSettled(whileLive(this, [this](bool settled) {
        // Cleared for both outcomes, so START works again after a failure. Until then, further
        // taps are reported but start no second wait.
        levelPending_ = false;
        if (settled) return Director::getInstance()->replaceScene(GameScene::create(GameScene::Mode::Mission, false));
        kv::Alert::alert(kFailureText, this);
    }));
}

void LoadingScene::settingButtonDidTap() {
    AppEvent::report("home_settings");
    showNode(SettingWindow::create());
}

void LoadingScene::wheelButtonDidTap() {
    AppEvent::report(CALL_SITE_CODE, "home_wheel_click");
    // Prizes that are already loaded are used again, so the request below is made only while the
    // list is empty.
    if (!Config::getConfig()->wheelPrizes.empty()) return showNode(LuckyWheelWindow::create());
    // A second reply would add the prizes again.
    if (std::exchange(wheelPrizesPending_, true)) return;
    Server::getServer()->luckyWheelConfig(whileLive(this, [this](bool ok) {
        // Released before the result is looked at, so that a failed request can be tried again
        // with another tap. The failure itself shows no message here.
        wheelPrizesPending_ = false;
        if (ok) showNode(LuckyWheelWindow::create());
    }));
}

void LoadingScene::cashButtonDidTap() {
    AppEvent::report(CALL_SITE_CODE, "home_money_click");
    showNode(CashBalanceNode::create());
    showCappedInterstitial("CashOutAd");
}

void LoadingScene::challengeButtonDidTap() {
    AppEvent::report(CALL_SITE_CODE, "home_dailychallenge_click");
    Director::getInstance()->replaceScene(DailyScene::create());
}

void LoadingScene::survivalButtonDidTap() {
    AppEvent::report("home_start", "survival");
    const Store* store = Store::getStore();
    // A new player always starts afresh, even if a game is stored. Only the others with a stored
    // game are asked whether to resume it.
    if (store->isNoob() || !store->hasGameState) return startSurvival(false);

    AppEvent::report("game_start", "game_restore");
    ResumeWindow* window = ResumeWindow::create();
    // Neither action captures this scene; each needs only the Director, which replaces whatever
    // scene is running.
    window->setResumeButtonDidTapAction([] { startSurvival(true); });
    window->setCancelButtonDidTapAction([] { startSurvival(false); });
    showNode(window);
}

void LoadingScene::soundButtonDidTap() {
    Store* store = Store::getStore();
    AppEvent::report(store->getMute() ? "home_settings_sound_off" : "home_settings_sound_on");
    store->setMute(!store->getMute());
    // soundButton_ is null by default, so the setting may change with no picture to update. The
    // picture is chosen from the new state, as setMute has already run.
    if (soundButton_) soundButton_->loadTextureNormal(store->getMute() ? "main_sound_off.png" : "main_sound_on.png");
}

void LoadingScene::attitudeButtonDidTap() {
    AppEvent::report("home_settings_rate");
    zr::Bridge::getInstance()->goRate();
}

void LoadingScene::checkinButtonDidTap() {
    AppEvent::report("home_daily_check");
    // Unlike the wheel, an empty list sends no request: the player gets an alert and the window
    // stays closed.
    if (Config::getConfig()->checkins.empty()) {
        kv::Alert::alert("Ooooooops", this);
    } else {
        showNode(CheckinWindow::create());
    }
}
