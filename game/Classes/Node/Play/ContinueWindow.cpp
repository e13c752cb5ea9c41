/*
 * Shows an advertisement button and a decline button that counts down before it can be tapped. A
 * watched advertisement runs the continue action and closes the window; declining closes it and
 * pushes the game-over scene with the score and the retry action. The score boxes appear only over
 * a game outside mission mode.
 */
#include "Classes/Node/Play/ContinueWindow.h"

#include "Classes/Node/HostActions.h"
#include "Classes/Node/Play/HeaderBoxes.h"
#include "Classes/Scene/GameoverScene.h"
#include "server/AppEvent.h"

ContinueWindow* ContinueWindow::create(int score, Callback onContinue, Callback onNewGame) {
    return construct<ContinueWindow>(score, std::move(onContinue), std::move(onNewGame));
}

bool ContinueWindow::init() {
    if (!Window::init({visibleSize().width, 253}, "ONE MORE TRY")) return false;
    // Hides only the panel; the buttons are children of the window, so they still show.
    bgSprite_->setVisible(false);

    // Half the button's height below the centre, so the 111 high button, anchored at its foot,
    // sits in the middle of the screen.
    const Vec2 foot = visibleSize().center() - Vec2{0, 111.f / 2};
    adButton_ = place(kv::Button::create("continue.png", "continue.png"), this,
                      {.size = {170, 111}, .anchor = kBottom, .at = foot});
    adButton_->onTap([this] { adButtonDidTap(); });
    place(titleText("GO ON", 18), adButton_, {.at = {85, 81}});
    noButton_ = place(textButton({}, "3", 18, [this] { noButtonDidTap(); }), this,
                      {.size = {155, 44}, .anchor = kTop, .at = foot - Vec2{0, 30}});
    startCountdown();

    if (const auto* game = runningSceneAs<GameScene>(); game && !game->isMissionMode()) {
        header::addScoreBox(this, game->getCurrentLevel(), score_);
        header::addBestBox(this, 88);
    }
    return true;
}

// The button is created with "3"; it turns to "2" after one second, "1" after two, and "NO THANKS"
// after three, when it can be tapped.
void ContinueWindow::startCountdown() {
    const auto thenShow = [this](const char* title) {
        return after(1, [this, title] { noButton_->setTitleText(title); });
    };
    noButton_->setEnabled(false);
    noButton_->runAction(
        sequence(thenShow("2"), thenShow("1"), thenShow("NO THANKS"), call([this] { noButton_->setEnabled(true); })));
}

void ContinueWindow::onEnter() {
    Window::onEnter();
    // Entering again starts the swing afresh instead of adding a second one.
    adButton_->stopAllActions();
    adButton_->runAction(sequence(rotateTo(0.5f, -15), rotateTo(1.5f, 7), rotateTo(0.5f, 0)));
}

void ContinueWindow::adButtonDidTap() {
    AppEvent::report("game_revival_ad");
    offerRewardedAd(this, kNotWatchedText, [this] {
        if (onContinue_) onContinue_();
        ContainerScene::dismiss(this);
    });
}

void ContinueWindow::noButtonDidTap() {
    AppEvent::report("game_revival_no");
    // The scene is looked up while the window is still in it, before the dismissal. Without a game
    // scene the mode falls back to survival.
    const auto* game = dynamic_cast<GameScene*>(getScene());
    ContainerScene::dismiss(this);
    Director::getInstance()->pushScene(
        GameoverScene::create(score_, onNewGame_, game ? game->getMode() : GameScene::Mode::Survival));
}
