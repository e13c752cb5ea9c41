/*
 * Sets up the scripted boards of the beginner's guide and points out what to play. A mask lies
 * between ordinary tiles and guided ones: z 77 against 2 and 80. The script names its blocks by
 * group id, so it depends on the ids that the model gives out, and the starting blocks and further
 * lines have to be filled in their set order.
 */
#include "Classes/Node/Board/BoardNode.h"
#include "Classes/Scene/GameScene.h"
#include "data/Config.h"
#include "data/StylesConfig.h"

namespace {

using enum qx::Group::Type;
using enum qx::BlockColor;

qx::Line lineOf(std::initializer_list<qx::Style> styles) {
    qx::Line line;
    line.getStyles() = styles;
    return line;
}

/// A further line of the guide. Two of the new blocks stand above the mask, and one of those gets the word.
struct GuideLine {
    qx::Line line;
    int wordId = qx::kNoGroup;
    const char* word = "";
};

// `wordId` has to be an id that the model gives to a block of this line, or no tile gets the word.
// Other numbers give an empty line.
GuideLine guideLine(int number) {
    if (number == 1) return {lineOf({{3, 1, kPink, Lightning}, {4, 3, kPink, Word}}), 5, "lie"};
    if (number == 2) return {lineOf({{2, 3, kYellow, Word}, {5, 2, kYellow, Lightning}}), 0, "foolish"};
    return {};
}

}  // namespace

void BoardNode::addNoobGuideUI() {
    discard(noobBg_);
    noobBg_ = addScreenMask(kClear, board_z::kGuideMask);
    noobBg_->setEnabled(false);
    // Laid out at once, since the board may have its size and position already.
    layOutScreenMasks();
}

void BoardNode::noobFocus() {
    // The mask is tested first, so a call without one does not use up the single change of colour.
    if (noobBg_ && !std::exchange(noobFocused_, true)) noobBg_->setColor(kv::Mask::getDefaultBgColor());
}

void BoardNode::fillNoobTiles() {
    // The words go by group id, so the ids must start from 0.
    removeBlocksOnly();
    // The first number is a block's first cell, counted through rows of eight, and the second its
    // length: {12, 3} covers columns 4 to 6 of row 1.
    const qx::Line blocks = lineOf({
        {0, 3, kYellow, Word},
        {4, 2, kPurple, Word},
        {6, 2, kGreen, Plain},  // row 0
        {8, 2, kYellow, Plain},
        {10, 2, kPink, Plain},
        {12, 3, kGreen, Word},  // row 1
        {16, 1, kPink, Word},
        {19, 3, kGreen, Plain},
        {22, 2, kPurple, Word},  // row 2
    });
    for (const int id : model_.fill(blocks)) {
        addTile(id, model_.getGroup(id)->getColor() == kGreen ? board_z::kGuidedTile : board_z::kTile);
    }
}

void BoardNode::fillNoobLine(int number) {
    constexpr int kLightningId = 2;
    const auto [line, wordId, word] = guideLine(number);
    moveUp(1);
    for (const int id : model_.fill(line)) {
        TileNode* tile = addTile(id, id == kLightningId || id == wordId ? board_z::kGuidedTile : board_z::kTile);
        if (id == wordId) tile->changeWord(word);
    }
    drop();
}

void BoardNode::fillNoobEndLine() {
    moveUp(1);
    for (const int id : model_.fill(StylesConfig::stylesWithLevel(currentLevel(), isMissionMode(), false))) {
        TileNode* tile = addTile(id);
        const qx::Group& group = tile->getGroup();
        // Word blocks get a random word chosen by their number of cells.
        if (group.getType() == Word)
            tile->changeWord(Config::getConfig()->getRandomWord(static_cast<int>(group.tiles.size())));
    }
    drop();
}

void BoardNode::playGuideDB(const std::string& word) {
    TileNode* tile = tileNodeWithGroupId(findGroupIdByWord(word));
    // No tile offers the word, so there is nothing to point at.
    if (!tile) return;
    ArmatureDisplay* guideDisplay = loopingArmature(getSkeletonFactory(), "Guide", "Guide");
    // As a child of the tile, the pointer moves and goes with it.
    place(guideDisplay, tile, {.at = tile->middle(), .scale = effectScale(0.855f)});
}

void BoardNode::playGuideFlow(int steps) {
    constexpr float kStepSeconds = 1.5f;
    if (!playScreen()) return;
    for (int i = 1; i <= steps; ++i) {
        // Three steps change the tip at 1.5, 3 and 4.5 seconds. The waits are actions of the
        // board, so removeAll stops those that are left.
        runAction(after(kStepSeconds * static_cast<float>(i), [this] { playScreen()->changeGuideTipFlow(); }));
    }
}
