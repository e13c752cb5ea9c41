#pragma once

#include <vector>

#include "Classes/Node/Balances.h"
#include "data/User.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "engine/ui/VideoPlayer.h"
#include "uikit/BalanceLabels.h"
#include "uikit/ContainerScene.h"

/// The home screen. The first one of a process also plays the intro. Until a home screen of the process has loaded
/// what a game needs from the server, each one loads it; a later one then shows everything at once.
class LoadingScene : public Live<ContainerScene> {
public:
    static LoadingScene* create();
    static engine::SkeletonFactory* getSkeletonFactory();

    bool init() override;

    /// Flies the interface in; while a sign-in is awaited, only the frames and the sign-in buttons.
    void showUINode();
    void showStartButton();
    void showSynopsis();

    /// Starts the chain of start-up requests, whose end reveals the start button.
    void loadConfig();
    /// Shows that the chain has failed, and starts it again after a pause.
    void reloadConfig();

    void startButtonDidTap();
    void settingButtonDidTap();
    void wheelButtonDidTap();
    void cashButtonDidTap();
    void challengeButtonDidTap();
    void fbButtonDidTap();
    void ggButtonDidTap();
    void guestButtonDidTap();

    // No control calls these.
    void survivalButtonDidTap();
    void soundButtonDidTap();
    void attitudeButtonDidTap();
    void checkinButtonDidTap();

private:
    void buildScenery();
    void buildCounters();
    void buildStartButton();
    void buildMenu();
    void buildLoginButtons();
    void buildSynopsis();

    void playIntro();
    void introDidEnd();
    void showMenu();

    void loginWith(User::LoginFrom provider);
    void stopAwaitingLogin();

    static inline bool introShown_ = false;
    /// A chain of start-up requests has reached its end in this process, so the records hold what a game needs.
    static inline bool chainEnded_ = false;
    /// The device has never signed in, and the player has yet to choose how.
    bool loginPending_ = false;
    /// A provider's sign-in is under way, and the sign-in buttons wait for it to fail.
    bool signingIn_ = false;
    /// This screen's chain is under way, or has ended; a failure clears it for the retry.
    bool chainStarted_ = false;
    bool wheelPrizesPending_ = false;

    engine::VideoPlayer* videoPlayer_ = nullptr;
    Sprite* topFrame_ = nullptr;
    Sprite* bottomFrame_ = nullptr;
    Sprite* logo_ = nullptr;
    Sprite* netErrorSprite_ = nullptr;
    engine::Label* levelLabel_ = nullptr;
    BalanceCounter coinBox_;
    BalanceCounter gemBox_;
    Sprite* startRipple_ = nullptr;
    Sprite* startCircle_ = nullptr;
    engine::Button* startButton_ = nullptr;
    engine::Button* settingButton_ = nullptr;
    engine::Button* soundButton_ = nullptr;
    engine::Button* wheelButton_ = nullptr;
    engine::Button* cashButton_ = nullptr;
    engine::Button* challengeButton_ = nullptr;
    Sprite* hotIcon_ = nullptr;
    Node* dollarArmature_ = nullptr;
    /// Facebook, Google and guest; empty on a device that has signed in before.
    std::vector<Node*> loginButtons_;
};
