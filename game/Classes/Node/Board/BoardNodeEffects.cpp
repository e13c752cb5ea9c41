/*
 * Plays the board's skeleton animations and the flight of the wand's stars. Bursts overlap, one
 * for each cell, so their displays come from pools; the hammer, wand and refresh effects each keep
 * a single display, built on first use. The ends of these animations pass through
 * operations_.step, which ties them to the running operation. A star instead ends in landStar,
 * which removes the blocks.
 */
#include <algorithm>

#include "Classes/Node/Board/BoardNode.h"
#include "Classes/Scene/GameScene.h"
#include "data/Store.h"

SkeletonFactory* BoardNode::getSkeletonFactory() {
    static const SharedSkeletons factory{{"chuizi_ske.json", "chuizi_tex.json"},
                                         {"teshuxiaochu_ske.json", "teshuxiaochu_tex.json"},
                                         {"xiaochu_ske.json", "xiaochu_tex.json"},
                                         {"xuanwo_ske.json", "xuanwo_tex.json"},
                                         {"xingxingbaokai_ske.json", "xingxingbaokai_tex.json"}};
    // A sign-in to another account can make the player a beginner at any time.
    static bool hasGuide = false;
    // The beginner test comes first, so the flag is set only when the files are loaded, and later
    // calls do not load them again.
    if (Store::getStore()->isNoob() && !std::exchange(hasGuide, true))
        factory->load("guangbian_ske.json", "guangbian_tex.json");
    return factory.get();
}

ArmatureDisplay* BoardNode::takeBurst(BurstPool& pool, const char* armature) {
    // A new display is built only when all in the pool are in use, so the pool grows to the
    // largest number that ever played at once.
    const auto idle = std::ranges::find(pool, false, &BurstPool::value_type::second);
    ArmatureDisplay* display = idle != pool.end()
                                   ? idle->first
                                   : place(getSkeletonFactory()->buildDisplay(armature), this,
                                           {.z = board_z::kTile, .scale = effectScale(0.5f), .hidden = true});
    if (display) pool[display] = true;
    return display;
}

void BoardNode::returnBurst(BurstPool& pool, ArmatureDisplay* display) {
    if (!display) return;
    display->setVisible(false);
    // `at` throws for a display that the pool does not hold, so a display must go back to the pool
    // that it came from.
    pool.at(display) = false;
}

void BoardNode::burst(const qx::Group& group, bool byProp, const Callback& done) {
    // The group's position is its middle. For three cells of 40 the shift is (40 - 120) / 2 = -40,
    // the middle of the first cell, and the loop then steps right by 40.
    Vec2 cell = getGroupPosition(group) + Vec2{(cellSize() - getGroupSize(group).width) / 2, 0};
    for (const int index : group.tiles) {
        ArmatureDisplay* display = byProp ? getTileBoomPropDBFromDBMap() : getTileBoomDBFromDBMap();
        arrange(display, {.at = cell});
        if (display) display->setVisible(true);
        // Only the last cell carries `done`, so it runs once for the block.
        const Callback then = operations_.step(index == group.tiles.back() ? done : Callback());
        playThen(display, byProp ? "TileBoomProp" : "TileBoom", 1, this, [this, display, byProp, then] {
            // Returned before `then` runs, so that a burst which `then` sets off can use this
            // display again.
            byProp ? resetTileBoomPropDBInDMMap(display) : resetTileBoomDBInDMMap(display);
            then();
        });
        cell.x += cellSize();
    }
}

void BoardNode::playTileBoomDB(const qx::Group& group, const Callback& done) {
    burst(group, false, done);
}

void BoardNode::playTileBoomPropDB(const qx::Group& group, const Callback& done) {
    playSound("boom.mp3");
    burst(group, true, done);
}

void BoardNode::playEffect(ArmatureDisplay*& display, const char* name, Vec2 position, float scale, Callback done) {
    // The display is a member passed by reference, so the new one is kept for later calls. `scale`
    // is used only here, while the position is set on each call.
    if (!display)
        display = place(getSkeletonFactory()->buildDisplay(name), this, {.z = board_z::kEffect, .scale = scale});
    arrange(display, {.at = position});
    playThen(display, name, 1, this, operations_.step(std::move(done)));
}

void BoardNode::playHammerDB(const qx::Group& group, Callback done) {
    // On a board 340 wide the scale is about 0.43; at 510 it is 0.65.
    playEffect(hammerDisplay_, "Hammer", getGroupPosition(group), effectScale(1.3f / 3), std::move(done));
}

void BoardNode::playMagicWandDB(Callback done) {
    playSound("magic_wand.mp3");
    // This one plays at the prop button, so its scale does not follow the board's width.
    playEffect(magicWandDisplay_, "MagicWand", magicWandButtonPoint(), 1.f / 3, std::move(done));
}

void BoardNode::playRefreshDB(Callback done) {
    playEffect(refreshDisplay_, "Refresh", middle(), effectScale(1.8f), std::move(done));
}

Vec2 BoardNode::magicWandButtonPoint() const {
    return convertToNodeSpace(GameScene::propsButtonPositionAtReverseIndex(GameScene::kMagicWandSlot));
}

void BoardNode::playMagicWandTraceAnimation(int id, int index, int lightningIndex, const Strike& strike,
                                            Callback done) {
    constexpr float kBeat = 0.5f;
    const Vec2 start = magicWandButtonPoint();
    const Vec2 end = getGroupPosition(id);
    // The path bows out to one side of the midpoint or the other, picked at random for each star.
    const Vec2 bend = (start + end) * 0.5f + Vec2{150, 10} * (std::rand() % 2 == 0 ? 1 : -1);
    // Star 2, with one strike before it, waits 0.5 * (2 + 1) = 1.5 seconds, then fades in and
    // flies for 0.5 each, and lands at 2.5.
    place(picture("magic_wand_star.png"), stars_, {.size = {29, 29}, .at = start, .opacity = 0})
        ->runAction(sequence(
            delay(kBeat * static_cast<float>(index + lightningIndex)), fadeIn(kBeat), bezierTo(kBeat, bend, bend, end),
            call([this, id, strike, done = std::move(done)] { landStar(id, strike, done); }), engine::removeSelf()));
}
