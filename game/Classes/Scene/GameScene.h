#pragma once

#include <string>
#include <vector>

#include "Classes/Node/Play/HeaderBoxes.h"
#include "data/Prop.h"
#include "engine/base/EventDispatcher.h"
#include "server/ActionKey.h"
#include "uikit/Armatures.h"
#include "uikit/ContainerScene.h"
#include "uikit/NodeAvailable.h"

class AttributeText;
class BadgeButton;
class BoardNode;
class FieldNode;
class KeyboardNode;
class MissionIntro;
class MissionNode;
class PropBubble;
class TileNode;

/// The play screen: the board, the word field and keyboard, the props, and the flow of a game.
class GameScene : public Live<ContainerScene> {
public:
    enum class Mode { Survival = 0, Mission = 1 };

    /// The places of the prop buttons, counted from the right.
    static constexpr int kTipSlot = 0, kRefreshSlot = 1, kMagicWandSlot = 2, kHammerSlot = 3;

    /// `restore` picks up the saved survival game, if there is one.
    static GameScene* create(Mode mode, bool restore);
    static GameScene* create(bool restore) { return create(Mode::Survival, restore); }
    GameScene(Mode mode, bool restore) : mode_(mode), restoreSavedGame_(restore) {}

    // The frame (GameScene.cpp).

    bool init() override;
    Mode getMode() const { return mode_; }
    bool isMissionMode() const { return mode_ == Mode::Mission; }
    /// Puts the board's frames and texts above the board, or below it and so under its prop mask.
    void aboveBoardNode() { layerOverlays(true); }
    void belowBoardNode() { layerOverlays(false); }
    void setBoardActive(bool boardActive);

    // A game's life, score and steps (GameSceneFlow.cpp). A mission has neither score nor steps.

    void gamestart();
    void gameover();
    void gameContinue();
    void pauseButtonDidTap();
    void setDangerous(bool on);
    bool isFirstFill() const { return firstFill_; }
    void resetFirstFill() { firstFill_ = false; }

    int getCurrentScore() const { return score_; }
    /// The level of the score, not the player's: it stays 1 in a mission.
    int getCurrentLevel() const { return level_; }
    int getCurrentStep() const { return steps_; }
    void addScore(int points);
    void resetScore() { setGameStateScore(0); }
    void setGameStateScore(int score);
    void updateScoreLabel();
    bool canMove() const { return isMissionMode() || steps_ > 0; }
    void move();
    void addMoveStep();
    void resetMoveStep();
    void setGameStateStep(int steps);

    // A turn (GameSceneTurn.cpp).

    void okButtonDidTap();
    void showIndicator(const std::string& text);
    void showMatch(const std::string& left, const std::string& right);
    void playMiss(Callback done);

    // Missions (GameSceneMission.cpp).

    void startMission();
    void missionOkButtonDidTap();
    void clearCube(const TileNode* tile, bool byLightning);
    /// When the goals are met: ends the level, reports it and answers true.
    bool nextMission();
    /// Null in survival mode.
    MissionNode* getMissionNode() const { return missionNode_; }

    // The controls around the keyboard (GameSceneControls.cpp).

    static Vec2 propsButtonPositionAtReverseIndex(int index);
    /// Has the running play screen, if there is one, show the player's prop counts anew.
    static void updatePropBadge();
    void updateHammerButtonBadge();
    void updateMagicButtonWandBadge();
    void updaterefreshButtonBadge();
    void updateTipButtonBadge();
    void deleteButtonDidTap();
    void menuButtonDidTap();
    void currencyButtonDidTap() { menuButtonDidTap(); }
    void closeMenuButtonDidTap() { menuButtonDidTap(); }

    // Props, the tip and the help for an idle player (GameSceneProps.cpp, GameSceneTip.cpp).

    static SkeletonFactory* getSkeletonFactory();
    void hammerButtonDidTap();
    void magicWandButtonDidTap();
    void refreshButtonDidTap();
    void tipButtonDidTap();
    /// The player has done something: the wait for help starts again.
    void updateHelp();
    void showHelp();
    void hideHelp();
    void playHelpAnimation(engine::Button* button);
    void stopHelpAnimation();
    void showPropBubble();
    void hidePropBubble();
    void propBubbleButtonDidTap();
    void propBubbleCloseButtonDidTap() { hidePropBubble(); }

    // The beginner's guide (GameSceneGuide.cpp).

    void noobStart();
    void changeGuideTipFlow();
    void noobEnd();
    void fillNoobTiles();

private:
    /// A game that has been won or lost takes no more turns, and never becomes the other.
    enum class Outcome { Open, Won, Lost };
    enum class GuideStep { Intro = 7, Typing, Guessing, Praise, Ending };
    struct Tip;

    static constexpr Size kMenuButtonSize{39, 50};
    /// On the scene's actions that belong to the present game.
    static constexpr int kGameTag = 1;

    /// Like `whileLive`, and it does nothing once another game has started or this one has been continued.
    template <class Answer>
    auto inThisGame(Answer answer) {
        return whileLive(this, [this, game = game_, answer = std::move(answer)](const auto&... arguments) {
            if (game == game_) answer(arguments...);
        });
    }

    Node* pauseButton();
    void buildMissionHeader();
    void buildSurvivalHeader();
    void buildBoard();
    void buildFeedback();
    void buildInput();
    void layerOverlays(bool above);
    void start();

    void clearForNewGame();
    void fillFirstLines();
    void offerWayOn();
    void reportLevelUp();

    void matchDidAnswer(const std::string& word, bool ok, const std::string& match, const std::string& error);
    void clearMatch(const std::string& word, const std::string& match);
    void miss();
    void endTurn();
    void setFeedback(const std::string& indicator, const std::string& left, const std::string& right, bool paired);

    void flyGoalsIntoIntro();
    void flyGoalsBack();
    void reportLevelEnd();
    void showLevelComplete(int level, int coins, float dollars);

    void buildControls();
    void buildMenu();
    void buildPropRow(Node* parent);
    void updateBadges();
    void letterDidTap(int letter);

    bool mayUseProp(Prop::Type prop);
    void promptsDidArrive(const std::shared_ptr<Tip>& tip, bool ok, const std::vector<std::string>& prompts);
    void tipResult(Tip& tip, bool ok);
    void typeTip(const std::string& word);

    void startGuidedTurn();
    void submitGuidedWord();
    void showGuideText(const char* text);
    void swapGuideText(const char* text, Callback then);

    const Mode mode_;
    const bool restoreSavedGame_;
    unsigned game_ = 0;
    Outcome outcome_ = Outcome::Open;
    int score_ = 0;
    int level_ = 1;
    int steps_ = 0;
    int continuesUsed_ = 0;
    bool firstFill_ = false;
    bool submitting_ = false;
    bool tipBusy_ = false;
    bool menuOpen_ = false;
    GuideStep nextGuideStep_ = GuideStep::Intro;

    engine::Label* missionLevelLabel_ = nullptr;
    MissionNode* missionNode_ = nullptr;
    MissionIntro* missionIntro_ = nullptr;
    engine::Label* stepsLabel_ = nullptr;
    header::ScoreBox scoreBox_;
    engine::Label* bestScoreLabel_ = nullptr;

    Sprite* boardFrame_ = nullptr;
    BoardNode* boardNode_ = nullptr;
    Sprite* boardBorder_ = nullptr;
    Sprite* boardActiveFrame_ = nullptr;
    Sprite* dangerSprite_ = nullptr;
    engine::Label* indicatorLabel_ = nullptr;
    Sprite* matchMiddle_ = nullptr;
    engine::Label* matchLeftLabel_ = nullptr;
    engine::Label* matchRightLabel_ = nullptr;

    Node* inputRow_ = nullptr;
    FieldNode* fieldNode_ = nullptr;
    engine::Button* okButton_ = nullptr;
    KeyboardNode* keyboardNode_ = nullptr;
    engine::Button* deleteButton_ = nullptr;
    engine::Button* menuButton_ = nullptr;
    Sprite* menuPanel_ = nullptr;
    engine::Button* menuCloseButton_ = nullptr;
    BadgeButton* hammerButton_ = nullptr;
    BadgeButton* magicWandButton_ = nullptr;
    BadgeButton* refreshButton_ = nullptr;
    BadgeButton* tipButton_ = nullptr;
    engine::EventDispatcher::Listener propBadgeListener_;
    engine::EventDispatcher::Listener unseenChanges_;

    ArmatureDisplay* magicWandDisplay_ = nullptr;
    PropBubble* propBubble_ = nullptr;
    Node* guideMask_ = nullptr;
    AttributeText* guideText_ = nullptr;
    /// The level's report, which the retries repeat.
    ActionKey levelEnd_{ActionKey::Resender::Screen};
};
