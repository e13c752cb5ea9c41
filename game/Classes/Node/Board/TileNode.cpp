/*
 * Draws one block: its coloured picture, a word or an icon, and the frames for selection and
 * hammer. `init` builds the parts once, `setContentSize` fits them to the block, and a reward
 * later covers the word. Pictures and colours come from one table, looked up by the group's
 * colour.
 */
#include "Classes/Node/Board/TileNode.h"

#include <array>
#include <cctype>

#include "Classes/Node/Board/BoardLayers.h"
#include "data/Config.h"
#include "data/Store.h"

namespace {

using Type = qx::Group::Type;

struct ColorLook {
    const char* name;
    Color text;
    const char* lightning;
    const char* gift;
    const char* lightningAnimation;
};

// The position in the table is the colour's number, so 0 is green and 3 is yellow. Lookups use
// `at`, which throws for a number outside the table.
constexpr std::array<ColorLook, pBoardColorCount> kLooks{{
    {"green", {149, 255, 171}, "lightning_green.png", "gift2_green.png", "Green"},
    {"pink", {255, 152, 225}, "lightning_pink.png", "gift2_pink.png", "Pink"},
    {"purple", {202, 109, 255}, "lightning_purple.png", "gift2_purple.png", "Purple"},
    {"yellow", {255, 237, 113}, "lightning_yellow.png", "gift2_yellow.png", "Yellow"},
}};

/// The words of the guide's fixed board, by group id.
constexpr std::array guideWords{"rove", "spring", "", "", "", "earth", "bad", "", "hair"};

constexpr Size kIconSize{23, 23};

// The margin is the total for both sides: a margin of 4 leaves 2 on each side of a centred frame.
Size grown(Size size, float margin) {
    return {size.width + margin, size.height + margin};
}

}  // namespace

std::string colorName(int color) {
    return kLooks.at(color).name;
}

std::string blockPicture(int color, int cells) {
    // Colour 1 with three cells gives "tile2_pink_x3.png".
    return "tile2_" + colorName(color) + "_x" + std::to_string(cells) + ".png";
}

std::string capitalised(std::string word) {
    if (!word.empty()) word.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(word.front())));
    return word;
}

TileNode* TileNode::create(const qx::Group& group) {
    return construct<TileNode>(group);
}

SkeletonFactory* TileNode::getSkeletonFactory() {
    // Built at the first call and then shared by all tiles.
    static const SharedSkeletons factory{{"shandian_ske.json", "shandian_tex.json"}};
    return factory.get();
}

bool TileNode::init() {
    const ColorLook& look = kLooks.at(group_.getColor());
    const int cells = static_cast<int>(group_.tiles.size());
    const std::string ending = std::to_string(cells) + ".png";
    word_ = firstWord();

    movingColumn_ = place(engine::ColorLayer::create({255, 255, 255, 51}), this, {.anchor = kBottom, .hidden = true});
    tileSprite_ = place(picture(blockPicture(group_.getColor(), cells)), this);
    wordLabel_ = place(titleText(is(Type::Word) ? capitalised(word_) : "", 16, look.text), this);
    icon_ = place(Sprite::create(), this, {.size = kIconSize});
    if (is(Type::Lightning)) icon_->setTexture(look.lightning);
    if (is(Type::Stone)) icon_->setTexture("sapphire.png");
    selectFrame_ = place(picture("tile_select_x" + ending), this, {.hidden = true});
    lightFrame_ = place(picture("tile_light_fg_x" + ending), this, {.hidden = true});
    return true;
}

std::string TileNode::firstWord() const {
    // In the guide the id alone decides, and ids past the list get no word. Otherwise the word is
    // chosen by the number of cells.
    if (Store::getStore()->isNoob()) return getGroupId() < std::ssize(guideWords) ? guideWords[getGroupId()] : "";
    return is(Type::Word) ? Config::getConfig()->getRandomWord(static_cast<int>(group_.tiles.size())) : "";
}

void TileNode::onEnter() {
    Live::onEnter();
    if (is(Type::Lightning) && reward_ == Level::Reward::None) playLightningDB(group_.getColor());
}

void TileNode::setContentSize(Size size) {
    Node::setContentSize(size);
    // The parts must exist by now, so `init` has to run before the tile is given its size.
    fillParent(tileSprite_);
    arrange(wordLabel_, {.at = middle(), .scale = getContentScale()});
    arrange(icon_, {.at = middle(), .scale = getContentScale()});
    // The frames grow with the block: at a height of 63, this one is 4 larger than the block and
    // the light frame 9.
    arrange(selectFrame_, {.size = grown(size, size.height * 4 / 63), .at = middle()});
    arrange(lightFrame_, {.size = grown(size, size.height / 7), .at = middle()});
}

const std::string& TileNode::getWord() const {
    // The method returns a reference, so the empty word has to outlive the call.
    static const std::string kNoWord;
    return reward_ == Level::Reward::None ? word_ : kNoWord;
}

void TileNode::changeWord(const std::string& word) {
    if (!is(Type::Word) || word.empty()) return;
    // Stored as given, because `findGroupIdByWord` compares it exactly; only the label is
    // capitalised.
    word_ = word;
    wordLabel_->setString(capitalised(word));
}

void TileNode::showTileReawrd(Level::Reward reward) {
    reward_ = reward;
    wordLabel_->setVisible(false);
    // The same icon serves lightning and stone, so a reward replaces their picture. `Gift` is the
    // one reward drawn in the block's colour.
    icon_->setTexture(reward == Level::Reward::Gift ? kLooks.at(group_.getColor()).gift
                                                    : Level::getRewardTextureName(reward));
}

void TileNode::setMoving(bool moving) {
    // During the guide, tiles are raised by the mask's layer, whether they move or not.
    const int layer = Store::getStore()->isNoob() ? board_z::kGuideMask : 0;
    setLocalZOrder(layer + (moving ? board_z::kDraggedTile : board_z::kTile));
    // Needs a parent, whose height the column takes. The offset brings its foot to the parent's
    // lower edge: a centred tile 45 high at y 112.5 gives 22.5 - 112.5 = -90.
    arrange(movingColumn_, {.size = {width(), getParent()->height()}, .at = {width() / 2, height() / 2 - y()}});
    movingColumn_->setVisible(moving);
}

void TileNode::playLightningDB(int color) {
    const char* name = kLooks.at(color).lightningAnimation;
    if (!lightningDisplay_) {
        // Made once and used again by later calls. The scale is 0.35 at a height of 44 and is set
        // only here.
        lightningDisplay_ = place(getSkeletonFactory()->buildDisplay(name), this, {.scale = height() * 0.35f / 44});
    }
    arrange(lightningDisplay_, {.at = middle()});
    // The display is tested again, since building it may have given none.
    if (lightningDisplay_) lightningDisplay_->play(name, ArmatureDisplay::kForever);
}
