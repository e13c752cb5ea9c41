/*
 * Lays out the play screen and starts the game on it. init() builds the board first, since the
 * mission intro, the feedback line and the input row are placed by its measures, and then the
 * header for the mode, the feedback, the input row and the keyboard. It leaves the start of play
 * to a delayed action, in which start() chooses between the beginner's start, a saved game and a
 * new one. During play, layerOverlays() moves the frames and the feedback above or below the
 * board's content.
 */
#include "Classes/Scene/GameScene.h"

#include <algorithm>

#include "Classes/Node/Backdrop.h"
#include "Classes/Node/Balances.h"
#include "Classes/Node/Board/BoardNode.h"
#include "Classes/Node/Play/FieldNode.h"
#include "Classes/Node/Play/KeyboardNode.h"
#include "Classes/Node/Play/MissionIntro.h"
#include "Classes/Node/Play/MissionNode.h"
#include "Classes/Scene/PlayLayers.h"
#include "bridge/Bridge.h"
#include "data/Config.h"
#include "data/Player.h"
#include "data/Store.h"
#include "data/User.h"
#include "server/AppEvent.h"
#include "uikit/DelayAction.h"

namespace {

constexpr float kGap = 10;
constexpr float kInputRowHeight = 48;
constexpr float kKeyboardHeight = 140;

float keyboardBottom() {
    return hasNotch() ? 101 : 24;
}

struct BoardLayout {
    Size board;
    float border;
};

/// As large as the height between the header and the input row, and the screen's width, allow.
BoardLayout fitBoard() {
    constexpr float kLargestFrame = 405;
    constexpr float kShape = static_cast<float>(kBoardCols) / kBoardRows;
    // Without a notch this is 48 + 20 + 140 + 24 = 232, and with one 309.
    const float below = kInputRowHeight + 2 * kGap + kKeyboardHeight + keyboardBottom();
    const float side = std::min(kLargestFrame, header::top() - visibleOrigin().y - header::kHeight - kGap - below);
    // The border is 22 on the largest frame and shrinks with the height available, even when it is
    // the screen's width that limits the board.
    const float border = side * 22 / kLargestFrame;
    // On a screen 375 wide with a border of 22 the board may be 375 - 44 - 10 = 321 wide. The
    // frame is then 365 wide and leaves 5 on each side.
    const float width = std::min((side - 2 * border) * kShape, visibleSize().width - 2 * border - kGap);
    // The height follows from the width by the ratio of columns to rows, so the cells stay square
    // whichever limit applied.
    return {{width, width / kShape}, border};
}

}  // namespace

GameScene* GameScene::create(Mode mode, bool restore) {
    return construct<GameScene>(mode, restore);
}

bool GameScene::init() {
    if (!ContainerScene::init()) return false;
    AppEvent::report(CALL_SITE_CODE, "app_gamepage");
    zr::Bridge::getInstance()->setAdUserId(User::getUser()->uid);
    // Must be set before buildSurvivalHeader(), which shows it in the "Steps" box.
    steps_ = Config::getConfig()->paceNum;
    unseenChanges_ = showingUnseenChanges(this, [this] { updateBadges(); });

    addBackdrop(this);
    addDecorations(this);
    // Comes before the header because buildMissionHeader() lays the intro over the board's
    // bounding box.
    buildBoard();
    isMissionMode() ? buildMissionHeader() : buildSurvivalHeader();
    buildFeedback();
    buildInput();
    buildControls();

    // start() asks the store whether the player is new, so the store has to be loaded before the
    // action fires.
    Store::getStore()->load();
    runAction(DelayAction::create(0.1f, [this] { start(); }));
    return true;
}

void GameScene::start() {
    Store* store = Store::getStore();
    // Comes before the test of the mode, so a new player gets the beginner's start in either mode.
    if (store->isNoob()) return noobStart();
    if (isMissionMode()) return gamestart();
    // The saved game is tried only if the scene was created to restore one. If that fails, a new
    // game starts instead.
    if (!restoreSavedGame_ || !boardNode_->restoreGame()) gamestart();
    // Reached in survival mode only, after a restored game as well as a new one, so the same saved
    // state is not restored a second time.
    store->clearGameState();
}

Node* GameScene::pauseButton() {
    return iconButton("pause.png", [this] { pauseButtonDidTap(); });
}

void GameScene::buildMissionHeader() {
    const int level = Player::getPlayer()->level;
    Sprite* pauseBox = place(picture("move_bg.png"), this,
                             {.size = header::kSmallBox, .anchor = kTopLeft, .at = {header::kMargin, header::top()}});
    place(pauseButton(), pauseBox, {.size = {44, 44}, .at = pauseBox->middle()});
    missionLevelLabel_ = header::addCounterBox(this, "Level", level);
    // The bar is centred, so taking off 152 leaves 76 on each side for the pause box and the level
    // box.
    missionNode_ = place(MissionNode::create(), this,
                         {.size = {visibleSize().width - 152, header::kHeight},
                          .anchor = kTop,
                          .at = {visibleRect().center().x, header::top()},
                          .z = play_z::kMissionBar});
    missionIntro_ = place(MissionIntro::create(boardNode_->getBoundingBox(), [this] { missionOkButtonDidTap(); }), this,
                          {.z = play_z::kMissionIntro});
    missionIntro_->setLevel(level);
}

void GameScene::buildSurvivalHeader() {
    stepsLabel_ = header::addCounterBox(this, "Steps", steps_);
    scoreBox_ = header::addScoreBox(this, level_, score_);
    const header::BestBox best = header::addBestBox(this, header::kWideBox.width);
    bestScoreLabel_ = best.bestScoreLabel;
    place(pauseButton(), best.box, {.size = {44, 44}, .anchor = kLeft, .at = {0, header::kHeight / 2}});
}

void GameScene::buildBoard() {
    const auto [board, border] = fitBoard();
    const Size frame{board.width + 2 * border, board.height + 2 * border};
    const Vec2 frameTop{visibleRect().center().x, header::top() - header::kHeight - kGap};

    boardFrame_ = place(picture("board_bg.png"), this, {.size = frame, .anchor = kTop, .at = frameTop});
    // The frame and the board both hang from their top edges, so the board has to start one border
    // lower to sit inside the frame.
    boardNode_ = place(BoardNode::create(), this,
                       {.size = board, .anchor = kTop, .at = frameTop - Vec2{0, border}, .z = play_z::kBoard});
    // This picture and the active frame are children of the board but larger than it. Centred on
    // it, they stick out by one border on all sides and so cover the background frame exactly.
    boardBorder_ = place(picture("board_border.png"), boardNode_, {.size = frame, .at = board.center()});
    boardActiveFrame_ = place(picture("board_active.png"), boardNode_, {.size = frame, .at = board.center()});
}

void GameScene::buildFeedback() {
    const float boardWidth = boardNode_->width();
    // The board is anchored at its top, so its position is the middle of its top edge. For a board
    // 320 wide the danger strip starts 20 below that edge, and the match line lies about 16.6
    // higher, some 3.4 below the edge.
    const Vec2 top = boardNode_->getPosition() - Vec2{0, boardWidth / 16};
    const Vec2 matchLine = top + Vec2{0, boardWidth * 35 / 674};
    const Vec2 textLine = matchLine + Vec2{0, 1};
    const Size arrow = Size{68.f / 30, 1} * (boardWidth * 35 / 1011);

    dangerSprite_ = place(picture("dangerous.png"), this,
                          {.size = {boardWidth, boardWidth * 132 / 968}, .anchor = kTop, .at = top, .hidden = true});
    indicatorLabel_ = place(systemText({}, 16), this, {.at = textLine});
    matchMiddle_ = place(picture("match_mid.png"), this, {.size = arrow, .at = matchLine, .hidden = true});
    // The arrow is centred, so a distance of its full width leaves half an arrow between it and
    // the text on either side.
    matchRightLabel_ = place(systemText({}, 16), this, {.anchor = kLeft, .at = textLine + Vec2{arrow.width, 0}});
    matchLeftLabel_ = place(systemText({}, 16), this, {.anchor = kRight, .at = textLine - Vec2{arrow.width, 0}});
    aboveBoardNode();
}

void GameScene::buildInput() {
    const Size row{boardFrame_->width(), kInputRowHeight};
    // Of the 80 left free at the right, the ok button takes 70 and the other 10 separate it from
    // the field. The background and fieldNode_ share this placement, so they cover each other
    // exactly.
    const Placement field{.size = {row.width - 80, 47}, .anchor = kLeft, .at = row.at(kLeft)};

    inputRow_ = place(Node::create(), this,
                      {.size = row, .anchor = kTop, .at = {boardFrame_->x(), bottomOf(boardFrame_) - kGap}});
    Node* inputBackground = picture("input_bg.png");
    place(inputBackground, inputRow_, field);
    fieldNode_ = place(FieldNode::create(), inputRow_, field);
    okButton_ = place(iconButton("input_ok_normal.png", "input_ok_highlight.png", [this] { okButtonDidTap(); }),
                      inputRow_, {.size = {70, 47}, .anchor = kRight, .at = row.at(kRight)});
    Node* okLabel = titleText("ok", 20);
    place(okLabel, okButton_, {.at = okButton_->middle()});

    keyboardNode_ = place(KeyboardNode::create(), this,
                          {.size = {visibleSize().width - 26, kKeyboardHeight},
                           .anchor = kBottom,
                           .at = {visibleRect().center().x, keyboardBottom()}});
}

// The two frames are children of the board, so their order counts among the board's own children
// and uses board_z. The danger strip and the feedback are the board's siblings and use play_z. A
// node moved to another parent needs values from the other set.
void GameScene::layerOverlays(bool above) {
    for (Node* frame : {boardBorder_, boardActiveFrame_})
        frame->setLocalZOrder(above ? board_z::kFrames : board_z::kFramesBelow);
    dangerSprite_->setLocalZOrder(above ? play_z::kDanger : play_z::kDangerBelowBoard);
    // The list mixes labels with a sprite, so its element type has to be spelled out for the loop
    // to compile.
    for (Node* feedback :
         std::initializer_list<Node*>{indicatorLabel_, matchMiddle_, matchRightLabel_, matchLeftLabel_}) {
        feedback->setLocalZOrder(above ? play_z::kFeedback : play_z::kFeedbackBelowBoard);
    }
}

// Changes only the picture of the frame. Its layer is left to layerOverlays().
void GameScene::setBoardActive(bool boardActive) {
    boardActiveFrame_->setTexture(boardActive ? "board_active.png" : "board_inactive.png");
}
