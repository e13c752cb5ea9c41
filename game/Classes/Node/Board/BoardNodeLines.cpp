/*
 * Adds lines of blocks at the bottom, lets the blocks settle and hands out what a turn earned. The
 * model changes first, and the tiles are then placed from it by group id. `drop` closes a turn: it
 * may ask for the next mission, and `dropImpl` then adds a line, replaces the whole board or lets
 * the blocks fall. A refill calls `drop` again at its end, so one turn can run through several
 * rounds. Gifts and level rewards are put on new tiles here, and collected ones are paid out after
 * the fall.
 */
#include <algorithm>

#include "Classes/Node/Board/BoardNode.h"
#include "Classes/Node/Reward/GiftRewardWindow.h"
#include "Classes/Node/Reward/GiftWindow.h"
#include "Classes/Scene/GameScene.h"
#include "data/Config.h"
#include "data/Numbers.h"
#include "data/Player.h"
#include "data/Store.h"
#include "data/StylesConfig.h"
#include "server/Server.h"
#include "uikit/Alert.h"
#include "uikit/BalanceLabels.h"

namespace {

using Reward = Level::Reward;

constexpr float kSecondsPerLine = 0.25f;
constexpr int kDangerousLines = kBoardRows - 2;
constexpr int kWordsBeforeGift = 2;
constexpr int kGiftsPerMission = 2;
constexpr int kFillsPerLevelReward = 5;

// A level that the config doesn't list counts as one without a reward.
Reward rewardOfLevel(int level) {
    const auto& levels = Config::getConfig()->levels;
    const auto entry = std::ranges::find(levels, level, &Level::getLevel);
    return entry == levels.end() ? Reward::None : entry->getReward();
}

}  // namespace

// Adds no more lines than there are free rows: with one row free, a count of 3 yields one line.
// `fillCount_` goes up even when the board is full and nothing is added.
void BoardNode::fillRows(int count) {
    ++fillCount_;
    GameScene* screen = playScreen();
    std::vector<qx::Line> lines;
    while (std::ssize(lines) < std::min(count, kBoardRows - getCurrentLines())) {
        lines.push_back(
            StylesConfig::stylesWithLevel(currentLevel(), isMissionMode(), screen && screen->isFirstFill()));
        // Only the first line of a game is styled as the first fill, even when several are made in
        // one call.
        if (screen) screen->resetFirstFill();
    }
    // The old blocks make room before the new lines are written into the model.
    moveUp(static_cast<int>(lines.size()));
    createTilesWithGroupIds(model_.fill(lines));
}

// Lines rise one at a time: three lines start at 0, 0.25 and 0.5 seconds. With no lines, only the
// closing `drop` runs.
void BoardNode::refill(int lines) {
    operations_.begin();
    std::vector<ActionPtr> steps;
    for (int line = 0; line < std::min(lines, kBoardRows); ++line) {
        steps.push_back(after(line == 0 ? 0 : kSecondsPerLine, [this] { fillRows(1); }));
    }
    steps.push_back(call([this] {
        // `drop` comes before `end`, so that an operation it begins is nested in this one and no
        // waiting work slips in between.
        drop();
        operations_.end();
    }));
    runAction(sequence(std::move(steps)));
}

void BoardNode::moveUp(int lines) {
    model_.moveUp(lines);
    updateTilesWithGroupIds();
}

void BoardNode::translate(int id, int offset) {
    if (offset != 0) model_.translate(id, offset);
}

void BoardNode::updateTilesWithGroupIds() {
    // A dragged tile is let go first, as the finger would otherwise go on moving it from a place
    // that no longer holds.
    releaseTouchedTiles();
    for (TileNode* tile : tiles()) tile->setPosition(getGroupPosition(tile->getGroup()));
}

TileNode* BoardNode::addTile(int id, int z) {
    return place(TileNode::create(*model_.getGroup(id)), this,
                 {.size = getGroupSize(id), .anchor = kCenter, .at = getGroupPosition(id), .z = z});
}

void BoardNode::createTilesWithGroupIds(const std::vector<int>& ids) {
    bool placedGift = false;
    for (const int id : ids) {
        TileNode* tile = addTile(id);
        if (!countTowardsGift(tile->getGroup())) continue;
        tile->showTileReawrd(Reward::GiftBox);
        placedGift = true;
    }
    // `fillRows` has already counted the current fill, so the turn comes at fills 4, 9, 14 and so
    // on. A gift placed in the same batch takes precedence, as the random pick could land on its
    // tile and replace it.
    const bool rewardsTurn = fillCount_ % kFillsPerLevelReward == kFillsPerLevelReward - 1;
    if (!placedGift && rewardsTurn && playScreen() && !ids.empty()) placeLevelReward(ids);
}

/// True when this block is the one to carry the board's next gift.
bool BoardNode::countTowardsGift(const qx::Group& group) {
    // While a gift is on the board, words aren't counted either.
    if (giftPending_) return false;
    if (group.getType() == qx::Group::Type::Word) ++wordsSinceGift_;
    if (group.getType() != qx::Group::Type::Plain) return false;
    // After two word blocks, the next plain block gets the gift. In a batch of word, word, plain,
    // that is the third block.
    if (wordsSinceGift_ < kWordsBeforeGift || giftsPlaced_ >= kGiftsPerMission) return false;
    giftPending_ = true;
    ++giftsPlaced_;
    wordsSinceGift_ = 0;
    return true;
}

void BoardNode::resetMission() {
    giftPending_ = false;
    giftsPlaced_ = 0;
    wordsSinceGift_ = 0;
}

/// Once for each level, and then one time in three.
void BoardNode::placeLevelReward(const std::vector<int>& ids) {
    const Reward reward = rewardOfLevel(currentLevel());
    // Leaving here keeps the stored level as it is, so a level without a reward doesn't use up the
    // sure one.
    if (reward == Reward::None) return;
    // With 3 stored and level 4 in play, the reward is certain and 4 is stored. The next call on
    // level 4 depends on chance.
    if (Store* store = Store::getStore(); store->getLastRewardLevel() < currentLevel()) {
        store->setLastRewardLevel(currentLevel());
    } else if (std::rand() % 3 != 0) {
        return;
    }
    tileNodeWithGroupId(randomElement(ids))->showTileReawrd(reward);
}

// Returns false only when the board is still full after settling. In that case nothing is handed
// out or saved.
bool BoardNode::drop() {
    if (Store::getStore()->isNoob()) {
        dropImpl(false);
        return true;
    }
    GameScene* screen = playScreen();
    if (!screen) return true;

    // Once the mission is done, `nextMission` isn't asked again while the flag stands.
    if (!missionDone_ && screen->isMissionMode()) missionDone_ = screen->nextMission();
    dropImpl(missionDone_);
    if (getCurrentLines() >= kBoardRows) return false;

    if (!missionDone_) screen->updateHelp();
    handOutRewards();
    if (!screen->isMissionMode()) storeGame();
    return true;
}

// A finished mission gets neither a new line nor a replaced board: its blocks just fall, and the
// danger sign goes off.
void BoardNode::dropImpl(bool missionDone) {
    if (!missionDone && getCurrentLines() < 1) return fillRows(1);
    if (!missionDone && isEmptyTileNodes()) return explodeAndRefill();
    fall();
    if (playScreen()) playScreen()->setDangerous(!missionDone && getCurrentLines() >= kDangerousLines);
}

void BoardNode::fall() {
    model_.drop();
    model_.outputBoard();
    updateTilesWithGroupIds();
}

void BoardNode::explodeAndRefill() {
    operations_.begin();
    // The line count is taken before clearing, as the blocks to count are gone when the callback
    // runs.
    clearAllGroup([this, lines = getCurrentLines()] {
        // `refill` begins its own operation before this one ends, so the board isn't idle in
        // between.
        refill(lines);
        operations_.end();
    });
}

void BoardNode::handOutRewards() {
    // The list is emptied as it is read, so a later `drop` doesn't hand out the same rewards
    // again.
    const std::vector<Reward> rewards = std::exchange(collectedRewards_, {});
    if (rewards.empty()) return;

    const bool holdsGift = std::ranges::count(rewards, Reward::GiftBox) > 0;
    if (holdsGift) {
        giftPending_ = false;
        wordsSinceGift_ = 0;
    }
    // A gift box alone opens its own window, while a gift box with a hammer goes to `GiftWindow`
    // as a pair. A hammer alone goes there only below the player's best level, and otherwise to
    // the server.
    if (holdsGift && rewards.size() == 1) return ContainerScene::showNode(GiftRewardWindow::create());
    if (holdsGift || currentLevel() < Player::getPlayer()->bestLevel) {
        return ContainerScene::showNode(GiftWindow::create(rewards));
    }
    // The level is captured with the request, as the current one may have changed by the time the
    // answer comes.
    Server::getServer()->tileReward(rewards, whileLive(this, [this, level = currentLevel()](bool ok) {
                                        if (!ok) {
                                            kv::Alert::alert(kFailureText, this);
                                            return;
                                        }
                                        CurrencyLabel::update();
                                        GameScene::updatePropBadge();
                                        Player::getPlayer()->bestLevel = level;
                                    }));
}
