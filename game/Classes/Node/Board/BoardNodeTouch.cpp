/*
 * Turns touches into drags and hammer blows. A touch either lights the hammer's target, sets off
 * the wand or drags a block sideways within its free room. During a drag only the tile moves; the
 * model follows in `endDrag`, rounded to whole cells, and only a real shift counts as a move and
 * ends with `drop`. `movingTile_` and `litTile_` carry the touch from one event to the next.
 */
#include <algorithm>
#include <array>

#include "Classes/Node/Board/BoardNode.h"
#include "Classes/Scene/GameScene.h"
#include "bridge/Bridge.h"
#include "data/Player.h"
#include "data/Store.h"
#include "engine/base/Clock.h"
#include "server/AppEvent.h"
#include "uikit/Alert.h"

namespace {

/// A newcomer is told at every seventh refusal, and after half a minute without being told.
bool shouldExplainRefusal() {
    constexpr int kRefusalsPerToast = 7;
    constexpr int kQuietSeconds = 31;
    constexpr int kLastNewcomerLevel = 4;
    // Both values are shared by all boards and last as long as the program runs.
    static unsigned refusals = 0;
    static std::time_t lastToast = engine::Clock::nowInSeconds();

    const std::time_t now = engine::Clock::nowInSeconds();
    // The count is read before it goes up, so the first, eighth and fifteenth refusals are due.
    const bool due = refusals++ % kRefusalsPerToast == 0 || now - lastToast >= kQuietSeconds;
    if (!due || Player::getPlayer()->bestLevel > kLastNewcomerLevel) return false;
    lastToast = now;
    return true;
}

/// A block first jerks towards the side where it has room.
std::array<float, 4> shakeFor(const qx::Translate& room) {
    // The offsets of each pattern add up to zero, so the shake ends where it began.
    const auto [left, right] = room.getTranslate();
    if (left == 0) return {10, -10, 5, -5};
    if (right == 0) return {-10, 10, -5, 5};
    return {-5, 10, -10, 5};
}

}  // namespace

void BoardNode::listenForTouches() {
    tilesContainer_ = place(Node::create(), this, {.z = board_z::kTouches});
    tilesContainer_->setTouchListener({
        .began = [this](engine::Touch& touch) { return touchBegan(convertToNodeSpace(touch.location)); },
        .moved = [this](engine::Touch& touch) { touchMoved(convertToNodeSpace(touch.location)); },
        .ended = [this](engine::Touch&) { touchEnded(); },
        .cancelled = [this](engine::Touch&) { touchEnded(); },
    });
}

TileNode* BoardNode::tileAt(Vec2 point) const {
    for (TileNode* tile : tiles()) {
        if (tile->getBoundingBox().contains(point)) return tile;
    }
    return nullptr;
}

bool BoardNode::touchBegan(Vec2 point) {
    releaseTouchedTiles();
    TileNode* tile = tileAt(point);
    if (hammerMode_) {
        // The touch is taken even where no block lies, so that the finger can slide onto one.
        lightTile(tile);
        return true;
    }
    if (!tile) return false;
    if (magicWandMode_) {
        magicWandGroup(tile->getGroupId());
        return false;
    }
    return !Store::getStore()->isNoob() && playScreen() && beginDrag(*tile);
}

void BoardNode::touchMoved(Vec2 point) {
    if (hammerMode_ && !isLocked()) return lightTile(tileAt(point));
    if (!movingTile_) return;
    const Vec2 home = getGroupPosition(movingTile_->getGroup());
    // The room is asked for again at each move, as the board can change under the finger.
    const auto [left, right] = model_.translateTest(movingTile_->getGroupId()).getTranslate();
    // With cells of 45 and room for one cell on the left, a finger 70 to the left moves the block
    // by 45 only. With two cells free on the right, 60 to the right is followed exactly.
    const float reach =
        std::clamp(point.x - home.x, -cellSize() * static_cast<float>(left), cellSize() * static_cast<float>(right));
    movingTile_->setPosition(home + Vec2{reach, 0});
}

void BoardNode::touchEnded() {
    // The target stays lit until the hammer comes down.
    if (hammerMode_ && litTile_) return hammerGroup(std::exchange(litTile_, nullptr)->getGroupId(), {});
    if (movingTile_) endDrag();
}

bool BoardNode::beginDrag(TileNode& tile) {
    const qx::Translate room = model_.translateTest(tile.getGroupId());
    // A block that is shut in stays still without a word; the shake is for blocks that have room
    // when no move is allowed.
    if (!room.enabled()) return false;
    if (!playScreen()->canMove()) {
        refuseDrag(tile, room);
        return false;
    }
    movingTile_ = &tile;
    // Stops a shake still under way, whose last step would put the block back and end its moving
    // state.
    tile.stopAllActions();
    tile.setMoving(true);
    playSound("move.m4a");
    return true;
}

void BoardNode::refuseDrag(TileNode& tile, const qx::Translate& room) {
    if (shouldExplainRefusal()) kv::Alert::alert("Can not move", this);
    std::vector<ActionPtr> shake;
    for (const float offset : shakeFor(room)) shake.push_back(moveBy(0.1f, {offset, 0}));
    // A line may have risen in mid-shake.
    shake.push_back(call([this, &tile] { restTile(tile); }));
    tile.setMoving(true);
    tile.runAction(sequence(std::move(shake)));
    zr::Bridge::getInstance()->vibrate(0.1f);
}

void BoardNode::endDrag() {
    const int id = movingTile_->getGroupId();
    // Rounds to the nearest cell, also to the left: with cells of 45, a shift of 70 gives 2, -20
    // gives 0 and -30 gives -1.
    const int offset = static_cast<int>(std::floor((movingTile_->x() - getGroupPosition(id).x) / cellSize() + 0.5f));
    // The model moves first, because letting go of the tile rests it where the model has its
    // group.
    translate(id, offset);
    releaseTouchedTiles();
    if (offset == 0) return;
    playScreen()->move();
    AppEvent::report("game_cube_move");
    drop();
}

void BoardNode::lightTile(TileNode* tile) {
    // The old light goes out before the new one comes on, so lighting the same tile again leaves
    // it lit.
    if (litTile_) litTile_->setLight(false);
    litTile_ = tile;
    if (tile) tile->setLight(true);
}

/// Whatever changes the board under the finger calls this first, so the two pointers never outlive their tiles.
void BoardNode::releaseTouchedTiles() {
    lightTile(nullptr);
    if (TileNode* tile = std::exchange(movingTile_, nullptr)) restTile(*tile);
}

void BoardNode::restTile(TileNode& tile) {
    tile.setPosition(getGroupPosition(tile.getGroup()));
    tile.setMoving(false);
}
