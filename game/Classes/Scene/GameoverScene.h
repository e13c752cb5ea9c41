#pragma once

#include "Classes/Scene/GameScene.h"

/// The screen of a lost game, pushed over the play screen. It has no window stack.
class GameoverScene : public ContainerScene {
public:
    /// `retryAction` starts a new game on the play screen beneath. The score is not shown.
    static GameoverScene* create(int score, Callback retryAction, GameScene::Mode mode);
    using ContainerScene::init;
    bool init(int score, Callback retryAction, GameScene::Mode mode);

    void retryButtonDidTap();
    void backButtonDidTap();

private:
    void buildPanel();

    Callback retryAction_;
};
