/*
 * Takes blocks off the board for matches and props, with their scores, rewards and lightning. The
 * model works out which blocks go and which of them strike others. A plain clear shows all the
 * bolts at once, waits, then removes the blocks together, while a colour clear sends one star
 * after another and removes blocks as each star lands. In both, the effect for the last block or
 * star gets the continuation that calls drop, so the board settles once.
 */
#include <algorithm>

#include "Classes/Node/Board/BoardNode.h"
#include "Classes/Node/Board/lightningNode.h"
#include "Classes/Scene/GameScene.h"
#include "data/Config.h"
#include "data/Numbers.h"

namespace {

constexpr float kBoltSeconds = 0.5f;

/// All that a block strikes, itself or down its chain, leaving out the chains that were followed before.
qx::GroupIdSet chainFrom(int id, const qx::Strikes& lightnings, qx::GroupIdSet& visited) {
    const auto strike = lightnings.find(id);
    // The visited set also ends rings. If 1 strikes 2 and 2 strikes 1, the walk from 1 goes to 2,
    // finds 1 visited and stops, which leaves {2} as the hits of 1.
    if (!visited.insert(id).second || strike == lightnings.end()) return {};
    qx::GroupIdSet hits = strike->second;
    for (const int hit : strike->second) {
        if (lightnings.contains(hit)) hits.merge(chainFrom(hit, lightnings, visited));
    }
    // A ring can lead back to the block itself, which must not count as its own hit.
    hits.erase(id);
    return hits;
}

/// The blocks that get a star of the wand, each with what it strikes; a block that is struck first needs none.
std::vector<BoardNode::Strike> starTargets(const qx::Clear& clear) {
    std::vector<BoardNode::Strike> targets;
    qx::GroupIdSet visited, struck;
    for (const int id : clear.groups) {
        if (struck.contains(id)) continue;
        // The reference holds only until the next emplace_back, so the hits are copied into
        // `struck` at once.
        const qx::GroupIdSet& hits = targets.emplace_back(id, chainFrom(id, clear.lightnings, visited)).second;
        struck.insert(hits.begin(), hits.end());
    }
    return targets;
}

}  // namespace

void BoardNode::removeTileNode(int id, bool byLightning) {
    TileNode* tile = tileNodeWithGroupId(id);
    // A tile that is already gone neither scores nor gives its reward again.
    if (!tile) return;
    releaseTouchedTiles();
    int points = 0;
    if (GameScene* screen = playScreen()) {
        // Points go by length: at a cubeScore of 10, a block of three cells gives 30. Outside a
        // play screen they stay 0.
        points = saturated(Config::getConfig()->cubeScore * std::ssize(tile->getGroup().tiles));
        screen->addScore(points);
        screen->clearCube(tile, byLightning);
    }
    if (tile->getReward() != Level::Reward::None) collectedRewards_.push_back(tile->getReward());
    if (!isMissionMode()) showScore(points, tile->getPosition());
    tile->removeFromParent();
}

void BoardNode::showScore(int points, Vec2 position) {
    // The text belongs to the board and not to the tile, which is removed right after; it removes
    // itself after 0.5 seconds.
    place(titleText(std::to_string(points), 27), this, {.at = position, .z = board_z::kScore, .scale = 1.f / 3})
        ->runAction(sequence(scaleTo(0.3f, 1), moveBy(0.1f, {0, 10}), fadeOut(0.1f), engine::removeSelf()));
}

qx::Group BoardNode::removeBlock(int id, bool byLightning) {
    // Copied before the model clears the block, because the effects still need its cells. The id
    // must be one that the model knows.
    qx::Group group = *model_.getGroup(id);
    if (group.isActive()) {
        removeTileNode(id, byLightning);
        model_.clearGroup(id);
    }
    return group;
}

Callback BoardNode::settling(bool last) {
    return last ? [this] { drop(); } : Callback();
}

/// The first `byLightningCount` removals count as struck by lightning, whichever blocks they are.
void BoardNode::removeWithEffect(const qx::GroupIdSet& ids, std::size_t byLightningCount, const Effect& effect) {
    std::size_t removed = 0;
    for (const int id : ids) {
        // The count goes up after the comparison, so with a `byLightningCount` of 2 the first two
        // removals pass 0 < 2 and 1 < 2, and the third does not.
        const qx::Group group = removeBlock(id, removed++ < byLightningCount);
        effect(group, settling(removed == ids.size()));
    }
}

void BoardNode::strikeThenRemove(const qx::Clear& clear, bool allByLightning, const Effect& effect) {
    // Without bolts there is nothing to wait for, and no removal counts as lightning, even when
    // `allByLightning` is set.
    if (clear.lightnings.empty()) return removeWithEffect(clear.groups, 0, effect);

    qx::GroupIdSet struck;
    for (const auto& [striker, hits] : clear.lightnings) {
        showlightningNode(striker, hits);
        struck.insert(striker);
        struck.insert(hits.begin(), hits.end());
    }
    qx::GroupIdSet all = clear.groups;
    all.insert(struck.begin(), struck.end());
    // If groups 1 and 2 are cleared and 2 strikes 7, then {1, 2, 7} go; 2 of them count as
    // lightning, or all 3 with `allByLightning`. The sets are captured by value, since this method
    // has returned by the time the wait ends.
    runAction(after(kBoltSeconds, [this, all, count = allByLightning ? all.size() : struck.size(), effect] {
        hidelightningNode();
        removeWithEffect(all, count, effect);
    }));
}

void BoardNode::clearUnionGroup(int id, const Effect& effect) {
    const qx::Clear clear = model_.clearUnionGroupTest(id);
    if (clear.groups.empty()) {
        // With no block to remove, no effect would run to settle the board.
        drop();
    } else {
        strikeThenRemove(clear, false, effect);
    }
}

void BoardNode::clearGroup(int id, const Effect& effect) {
    strikeThenRemove(model_.clearGroupTest(id), true, effect);
}

void BoardNode::clearColorGroup(int id, const Effect& effect) {
    const qx::Clear clear = model_.clearColorGroupTest(id);
    for (const int selected : clear.groups) selectTileNode(selected);

    const std::vector<Strike> targets = starTargets(clear);
    int index = 0;
    int earlierStrikes = 0;
    for (const Strike& target : targets) {
        const bool last = &target == &targets.back();
        // The group is copied now, because landStar takes the block out of the model before the
        // effect runs.
        playMagicWandTraceAnimation(
            target.first, index++, earlierStrikes, target,
            [this, effect, last, group = *model_.getGroup(target.first)] { effect(group, settling(last)); });
        // Counted after the call, so that a star's own bolts delay only the stars behind it.
        if (!target.second.empty()) ++earlierStrikes;
    }
}

void BoardNode::landStar(int id, const Strike& strike, const Callback& done) {
    if (strike.second.empty()) {
        removeBlock(id, false);
        return done();
    }
    showlightningNode(strike.first, strike.second);
    runAction(after(kBoltSeconds, [this, id, hits = strike.second, done] {
        removeBlock(id, true);
        hidelightningNode();
        // They leave the model at once, so that the board never settles around a block that is only bursting.
        for (const int hit : hits) {
            // A hit may be gone already, for instance when an earlier star of its own removed it.
            // The burst gets no continuation, as `done` below carries on for the whole strike.
            if (model_.getGroup(hit)->isActive()) playTileBoomPropDB(removeBlock(hit, true), {});
        }
        done();
    }));
}

void BoardNode::clearAllGroup(const Callback& done) {
    const std::vector<TileNode*> all = tiles();
    for (const TileNode* tile : all) {
        // Each tile is read before its own removal; after that only its address is compared.
        playTileBoomDB(removeBlock(tile->getGroupId(), false), tile == all.back() ? done : Callback());
    }
}

void BoardNode::showlightningNode(int lightningGroupId, const qx::GroupIdSet& hitGroupIds) {
    // One node draws the bolts of all strikers, so they add up until hidelightningNode clears them
    // together.
    if (!lightning_) {
        lightning_ = place(lightningNode::create(), this);
        fillParent(lightning_);
    }
    const TileNode* striker = tileNodeWithGroupId(lightningGroupId);
    // Bolts run between tiles on the screen, so a striker or a hit without a tile gets none.
    if (!striker) return;
    for (const int id : hitGroupIds) {
        if (const TileNode* hit = tileNodeWithGroupId(id))
            lightning_->addlightning(striker->getPosition(), hit->getPosition());
    }
}

void BoardNode::hidelightningNode() {
    if (lightning_) lightning_->clear();
}
