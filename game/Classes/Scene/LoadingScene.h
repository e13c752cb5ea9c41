#pragma once

#include <vector>

#include "Classes/Node/Balances.h"
#include "data/User.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "engine/ui/VideoPlayer.h"
#include "uikit/BalanceLabels.h"
#include "uikit/ContainerScene.h"

/// The home screen. The first one of a process also plays the intro. Until a chain of start-up requests has loaded
/// what a game needs from the server, a home screen starts one unless one is under way; a later one then shows
/// everything at once. The chain's end and its failure reach whichever home screen is on stage by then.
class LoadingScene : public Live<ContainerScene> {
public:
    static LoadingScene* create();
    static engine::SkeletonFactory* getSkeletonFactory();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// Flies the interface in; while a sign-in is awaited, only the frames and the sign-in buttons.
    void showUINode();
    void showStartButton();
    /// The player's sign-in elsewhere has loaded an account: the home screen on stage shows its level and balances,
    /// now if its start button shows, or else when it does.
    static void showSignedInAccount();
    void showSynopsis();

    /// Starts the chain of start-up requests, whose end reveals the start button, unless one is under way. Once a chain
    /// has ended, it reveals the start button at once.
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

    void showAccount();
    void playIntro();
    void introDidEnd();
    void showMenu();

    /// Each choice gives up the sign-in of the one before it.
    void loginWith(User::LoginFrom provider);
    void stopAwaitingLogin();

    /// Where this process's chain of start-up requests stands.
    enum class ChainState {
        /// None is under way, and none has ended: it has not run yet, it failed, or an update is forced.
        Idle,
        Running,
        /// The records hold what a game needs.
        Ended,
    };
    static void startChain();

    static inline bool introShown_ = false;
    static inline ChainState chainState_ = ChainState::Idle;
    /// The home screen on stage, which the chain's end or failure reaches; null while there is none.
    static inline LoadingScene* liveHome_ = nullptr;
    /// The device has never signed in, and the player has yet to choose how.
    bool loginPending_ = false;
    /// The provider whose sign-in is under way, or None.
    User::LoginFrom signingInWith_ = User::LoginFrom::None;
    bool wheelPrizesPending_ = false;

    engine::VideoPlayer* videoPlayer_ = nullptr;
    Sprite* topFrame_ = nullptr;
    Sprite* bottomFrame_ = nullptr;
    Sprite* logo_ = nullptr;
    Sprite* netErrorSprite_ = nullptr;
    engine::Label* levelLabel_ = nullptr;
    BalanceCounter coinBox_;
    BalanceCounter gemBox_;
    engine::EventDispatcher::Listener unseenChanges_;
    /// START waits for the services to decide on what the player did before.
    bool levelPending_ = false;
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
