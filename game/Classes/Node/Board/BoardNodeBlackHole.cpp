#include "Classes/Node/Board/BlackHoldAction.h"
#include "Classes/Node/Board/BoardNode.h"

namespace {

constexpr float kJumpSeconds = 0.1f;
constexpr float kSpiralDelay = 0.35f;
constexpr float kSpiralSeconds = 1;
constexpr float kHoleSeconds = 1.65f;

}  // namespace

// The expanded board is this one, enlarged about its middle to the screen's width.

Size BoardNode::getExpandGroupSize(const qx::Group& group) const {
    return getGroupSize(group) * (visibleSize().width / width());
}

Vec2 BoardNode::getExpandGroupPosition(const qx::Group& group) const {
    return middle() + (getGroupPosition(group) - middle()) * (visibleSize().width / width());
}

void BoardNode::removeAllTileNodesByBlackHole(Callback done) {
    for (TileNode* tile : tiles()) {
        const Vec2 expanded = getExpandGroupPosition(tile->getGroup());
        // Blocks far from the middle start later.
        const float wait = (expanded - middle()).length() * 0.15f / (height() / 2);
        // A shake ends in place before the hole takes the tile.
        tile->stopAllActions();
        restTile(*tile);
        tile->runAction(fadeOut(kSpiralSeconds));
        tile->runAction(sequence(
            delay(wait), spawn(scaleTo(kJumpSeconds, visibleSize().width / width()), moveTo(kJumpSeconds, expanded)),
            delay(kSpiralDelay - kJumpSeconds),
            spawn(BlackHoldAction::create(kSpiralSeconds, 270, middle(), true), rotateBy(kSpiralSeconds, 360),
                  scaleTo(kSpiralSeconds, 0.1f))));
    }
    runAction(after(kSpiralDelay, [] { playSound("refresh.mp3"); }));
    runAction(after(kHoleSeconds, std::move(done)));
}
