/*
 * Builds the board's child nodes and keeps its geometry, its lock and its reset. The model holds
 * the blocks, and tiles are child nodes matched to them by group id; positions come from the
 * model's cells and the node's width. The screen masks are children of the board too, so they are
 * laid out again when it moves or changes size. A reset has to end timers, effects and touches as
 * well as empty the model.
 */
#include "Classes/Node/Board/BoardNode.h"

#include "Classes/Scene/GameScene.h"
#include "data/Store.h"
#include "uikit/BadgeButton.h"

BoardNode* BoardNode::create() {
    return make<BoardNode>();
}

bool BoardNode::init() {
    // The model's slots are process-wide, and may still hold an earlier board's blocks.
    model_.resetBoard();

    // At z 1 this mask lies below the tiles' 2, which leaves the blocks in front of it, while the
    // input lock at 100 covers them.
    propMask_ = addScreenMask(kv::Mask::getDefaultBgColor(), board_z::kPropMask);
    propMask_->setSwallowButtonAction([this] { cancelAllProps(); });
    propMask_->setVisible(false);
    inputLock_ = addScreenMask(kClear, board_z::kInputLock);
    inputLock_->setVisible(false);

    boardButton_ = place(touchArea({}), this, {.z = board_z::kTile});
    // A child of the prop mask, so it shows only while the mask does.
    hammerBadge_ =
        place(BadgeButton::create("game_hammer.png", "game_hammer.png"), propMask_,
              {.size = {44, 44},
               .at = GameScene::propsButtonPositionAtReverseIndex(GameScene::kHammerSlot) - visibleOrigin()});
    updateBoardNodeHammerBadge();
    stars_ = place(Node::create(), this, {.z = board_z::kStar});
    listenForTouches();
    if (Store::getStore()->isNoob()) addNoobGuideUI();
    return true;
}

kv::Mask* BoardNode::addScreenMask(Color color, int z) {
    return place(kv::Mask::create(color), this, {.anchor = kCenter, .z = z});
}

void BoardNode::setContentSize(Size size) {
    Node::setContentSize(size);
    fillParent(boardButton_);
    fillParent(tilesContainer_);
    layOutScreenMasks();
}

void BoardNode::setPosition(Vec2 position) {
    Node::setPosition(position);
    layOutScreenMasks();
}

void BoardNode::layOutScreenMasks() {
    // The masks are placed in the board's coordinates: with a screen 400 wide and the board's left
    // edge at 30, their centre is at x 170.
    const Vec2 screenCenter = visibleSize().center() - getBoundingBox().origin;
    for (kv::Mask* mask : {propMask_, inputLock_, noobBg_}) arrange(mask, {.size = visibleSize(), .at = screenCenter});
}

GameScene* BoardNode::playScreen() const {
    // Null when the board is in no scene or in another kind of scene, so callers have to test it.
    return dynamic_cast<GameScene*>(getScene());
}

int BoardNode::currentLevel() const {
    return playScreen() ? playScreen()->getCurrentLevel() : 1;
}

bool BoardNode::isMissionMode() const {
    return playScreen() && playScreen()->isMissionMode();
}

TileNode* BoardNode::tileNodeWithGroupId(int id) const {
    for (TileNode* tile : tiles()) {
        if (tile->getGroupId() == id) return tile;
    }
    return nullptr;
}

std::vector<std::string> BoardNode::getAllWords() const {
    std::vector<std::string> words;
    for (const TileNode* tile : tiles()) {
        if (!tile->getWord().empty()) words.push_back(tile->getWord());
    }
    return words;
}

Size BoardNode::getGroupSize(const qx::Group& group) const {
    return {cellSize() * static_cast<float>(group.tiles.size()), cellSize()};
}

Vec2 BoardNode::getGroupPosition(const qx::Group& group) const {
    if (group.tiles.empty()) return {};
    const int first = group.tiles.front();
    const Vec2 cell{static_cast<float>(qx::columnOf(first)), static_cast<float>(qx::rowOf(first))};
    // With cells of 40, a block of three from column 2 of row 1 has its middle at (80, 40) + (60,
    // 20) = (140, 60).
    return cell * cellSize() + getGroupSize(group).center();
}

void BoardNode::showLock(bool locked) {
    inputLock_->setVisible(locked);
    if (locked) releaseTouchedTiles();
}

void BoardNode::removeAll() {
    // The waits of a clear run as actions of the board; left running, they would remove blocks
    // from the next game.
    stopAllActions();
    stopHighlight();
    matching_ = false;
    operations_.abandon();

    cancelAllProps();
    // The wait that would have hidden the bolts was stopped above.
    hidelightningNode();
    // Stars in flight run actions of their own, which stopping the board's does not reach.
    stars_->removeAllChildren();
    collectedRewards_.clear();
    removeBlocksOnly();
}

void BoardNode::removeBlocksOnly() {
    // movingTile_ and litTile_ may point at tiles that are about to go.
    releaseTouchedTiles();
    for (TileNode* tile : tiles()) tile->removeFromParent();
    model_.resetBoard();
}
