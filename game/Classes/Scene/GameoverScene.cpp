/*
 * Builds the screen of a lost game, with a result bar, the level that was failed and a button to
 * try again. Its two exits treat the play screen beneath differently: a retry runs the stored
 * callback and pops back to it, while going back replaces the whole stack with a new home screen.
 */
#include "Classes/Scene/GameoverScene.h"

#include <iostream>

#include "Classes/Node/Backdrop.h"
#include "Classes/Node/Balances.h"
#include "Classes/Scene/LoadingScene.h"
#include "data/Player.h"
#include "server/AppEvent.h"

GameoverScene* GameoverScene::create(int score, Callback retryAction, GameScene::Mode mode) {
    return make<GameoverScene>(score, std::move(retryAction), mode);
}

bool GameoverScene::init(int /*score*/, Callback retryAction, GameScene::Mode mode) {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): this screen has no window stack
    if (!engine::Scene::init()) return false;
    retryAction_ = std::move(retryAction);
    addBackdrop(this);
    // Every mode but Mission gets the decorations.
    if (mode != GameScene::Mode::Mission) addDecorations(this);
    addResultBar(this, [this] { backButtonDidTap(); });
    buildPanel();
    return true;
}

void GameoverScene::buildPanel() {
    const float w = visibleSize().width;
    // The panel is 461 points high and centred on the visible area. The title, header line and
    // retry button are placed in its coordinates, so they move with it.
    Node* contentNode =
        place(Node::create(), this, {.size = {w, 461}, .anchor = kCenter, .at = visibleRect().center()});
    place(titleText("GAME OVER", 20), contentNode, {.anchor = kTop, .at = {w / 2, 461}});
    place(picture("failed_header_line.png"), contentNode, {.size = {375, 23}, .anchor = kTop, .at = {w / 2, 454}});

    Sprite* contentBackground =
        place(picture("failed_content_bg.png"), contentNode, {.size = {229, 239}, .at = contentNode->middle()});
    const Vec2 middle = contentBackground->middle();
    Node* levelTitleLabel = titleText("LEVEL", 15);
    place(levelTitleLabel, contentBackground, {.at = {middle.x, 145}});
    // Read once while the panel is built; the label does not follow later changes of the level.
    Node* levelValueLabel = titleText(std::to_string(Player::getPlayer()->level), 42);
    place(levelValueLabel, contentBackground, {.at = {middle.x, middle.y - 15}});
    Node* failedLabel = titleText("FAILED", 15);
    place(failedLabel, contentBackground, {.at = {middle.x, 70}});

    Node* retryButton = textButton("button_bg_large_orange.png", "TRY AGAIN", 24, [this] { retryButtonDidTap(); });
    place(retryButton, contentNode, {.size = {155, 75}, .anchor = kBottom, .at = {w / 2, 0}});
}

void GameoverScene::retryButtonDidTap() {
    AppEvent::report("game_over_retry");
    // An empty callback is tolerated: the screen still closes, onto the play screen as it was.
    // Otherwise the callback runs before the pop, so the new game is started while this screen
    // still covers it.
    if (retryAction_) {
        retryAction_();
    } else {
        std::cout << "no retry action\n";
    }
    Director::getInstance()->popScene();
}

void GameoverScene::backButtonDidTap() {
    AppEvent::report("game_over_back");
    // Starting the stack afresh releases the play screen beneath, too.
    Director::getInstance()->runWithScene(LoadingScene::create());
}
