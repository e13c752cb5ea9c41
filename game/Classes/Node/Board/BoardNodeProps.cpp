/*
 * Runs the hammer, the magic wand and the refresh. Each use is paid for at the server by
 * `payForProp`, which begins an operation and passes the answer on. After a refusal the operation
 * ends there; after a success the prop's own effect has to end it, through `propEffect` or, for
 * the refresh, in its last callback.
 */
#include "Classes/Node/Board/BoardNode.h"
#include "Classes/Scene/GameScene.h"
#include "data/Player.h"
#include "server/Server.h"
#include "uikit/Alert.h"
#include "uikit/BadgeButton.h"

void BoardNode::cancelAllProps() {
    hammerMode_ = false;
    magicWandMode_ = false;
    lightTile(nullptr);
    propMask_->setVisible(false);
    if (playScreen()) playScreen()->aboveBoardNode();
}

/// Starts the prop's operation, which a refusal ends again.
void BoardNode::payForProp(Prop::Type prop, std::function<void(bool ok)> then) {
    operations_.begin();
    // An answer that arrives after the operations were abandoned no longer reaches the prop,
    // though the badges are still updated.
    const auto answer = operations_.step(std::function([this, then = std::move(then)](bool ok) {
        // The prop tidies up after a refusal while the board is still locked.
        then(ok);
        if (ok) return;
        kv::Alert::alert(kFailureText, this);
        operations_.end();
    }));
    const auto onReply = whileLive(this, [this, answer](bool ok) {
        updateBoardNodeHammerBadge();
        GameScene::updatePropBadge();
        answer(ok);
    });
    Server::getServer()->useProp(prop, onReply, propUses_[prop]);
}

// Expects a running operation and ends it. The continuation goes first, so a refill it starts is
// nested and the board stays locked throughout.
BoardNode::Effect BoardNode::propEffect() {
    return [this](const qx::Group& group, const Callback& continuation) {
        playTileBoomPropDB(group, [this, continuation] {
            if (!continuation) return;
            cancelAllProps();
            continuation();
            operations_.end();
        });
    };
}

void BoardNode::useHammer() {
    if (isBusy()) return;
    // This has to come first: it clears the hammer mode and hides the mask, which are set just
    // below.
    cancelAllProps();
    hammerMode_ = true;
    propMask_->setVisible(true);
    if (playScreen()) playScreen()->belowBoardNode();
    updateBoardNodeHammerBadge();
}

void BoardNode::updateBoardNodeHammerBadge() {
    hammerBadge_->setBadgeType(BadgeButton::BadgeType::Number, std::to_string(Player::getPlayer()->hammer));
}

void BoardNode::hammerGroup(int id, std::function<void(bool ok)> callback) {
    // Checked before paying, because `payForProp` itself makes the board busy. The callback isn't
    // called when this returns.
    if (isBusy() || !tileNodeWithGroupId(id)) return;
    payForProp(Prop::Type::Hammer, [this, id, callback = std::move(callback)](bool ok) {
        if (ok) {
            playHammerDB(*model_.getGroup(id), [this, id] { clearGroup(id, propEffect()); });
        } else {
            // `touchEnded` has already cleared `litTile_`, so `cancelAllProps` can't reach this
            // tile and its light is put out by id.
            tileNodeWithGroupId(id)->setLight(false);
            deselectAllTileNodes();
            cancelAllProps();
        }
        if (callback) callback(ok);
    });
}

void BoardNode::useMagicWand() {
    if (isBusy()) return;
    cancelAllProps();
    magicWandGroup(getRandomGroupId());
}

void BoardNode::magicWandGroup(int id) {
    if (isBusy() || !tileNodeWithGroupId(id)) return;
    payForProp(Prop::Type::MagicWand, [this, id](bool ok) {
        if (ok) sweepColorOf(id);
    });
}

// The wand without payment. It begins the operation itself, as `propEffect` will end one.
void BoardNode::playMagicWand(int id) {
    if (isBusy() || !tileNodeWithGroupId(id)) return;
    operations_.begin();
    sweepColorOf(id);
}

void BoardNode::sweepColorOf(int id) {
    playMagicWandDB([this, id] { clearColorGroup(id, propEffect()); });
}

void BoardNode::useRefresh() {
    if (isBusy() || !playScreen()) return;
    payForProp(Prop::Type::Refresh, [this](bool ok) {
        if (!ok) return;
        playScreen()->belowBoardNode();
        playRefreshDB({});
        selectAllTileNodes();
        removeAllTileNodesByBlackHole([this] {
            // The lines are counted before the blocks go, so that as many come back.
            const int lines = getCurrentLines();
            removeBlocksOnly();
            // `refill` begins its operation before the `end` below, which keeps the board locked
            // until the last line is in.
            refill(lines);
            playScreen()->aboveBoardNode();
            operations_.end();
        });
    });
}

void BoardNode::selectTileNode(int id) {
    if (TileNode* tile = tileNodeWithGroupId(id)) tile->setSelected(true);
}

void BoardNode::selectTileNodes(const std::vector<int>& ids) {
    for (const int id : ids) selectTileNode(id);
}

void BoardNode::deselectAllTileNodes() {
    for (TileNode* tile : tiles()) tile->setSelected(false);
}
