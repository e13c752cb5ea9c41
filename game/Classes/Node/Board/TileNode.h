#pragma once

#include <string>

#include "board/Group.h"
#include "data/Level.h"
#include "engine/scene/Layers.h"
#include "uikit/Armatures.h"
#include "uikit/NodeAvailable.h"

/// "green", "pink", "purple" or "yellow".
std::string colorName(int color);
/// The picture of a block of so many cells.
std::string blockPicture(int color, int cells);
/// With its first letter in upper case.
std::string capitalised(std::string word);

/// One block on screen. It refers to the model's live record, so the board removes it before that slot is freed.
class TileNode : public Live<Node> {
public:
    static TileNode* create(const qx::Group& group);
    explicit TileNode(const qx::Group& group) : group_(group) {}
    bool init() override;

    void onEnter() override;
    void setContentSize(Size size) override;
    /// Of the word and the icon, which are drawn for a cell of 45 points.
    float getContentScale() const { return height() / 45; }

    const qx::Group& getGroup() const { return group_; }
    int getGroupId() const { return group_.getGroupId(); }

    /// Empty while the tile shows a reward.
    const std::string& getWord() const;
    /// Only a word block takes a word, and never an empty one.
    void changeWord(const std::string& word);

    Level::Reward getReward() const { return reward_; }
    /// For good: the word is never shown or offered again.
    void showTileReawrd(Level::Reward reward);

    void setSelected(bool selected) { selectFrame_->setVisible(selected); }
    bool getSelected() const { return selectFrame_->isVisible(); }
    /// The hammer's target is lit.
    void setLight(bool light) { lightFrame_->setVisible(light); }
    bool getLight() const { return lightFrame_->isVisible(); }
    /// A dragged tile lights its column and passes below the others.
    void setMoving(bool moving);
    bool getMoving() const { return movingColumn_->isVisible(); }

    void playLightningDB(int color);
    static SkeletonFactory* getSkeletonFactory();

private:
    bool is(qx::Group::Type type) const { return group_.getType() == type; }
    std::string firstWord() const;

    const qx::Group& group_;
    std::string word_;
    Level::Reward reward_ = Level::Reward::None;

    engine::ColorLayer* movingColumn_ = nullptr;
    Sprite* tileSprite_ = nullptr;
    engine::Label* wordLabel_ = nullptr;
    Sprite* icon_ = nullptr;
    Sprite* selectFrame_ = nullptr;
    Sprite* lightFrame_ = nullptr;
    ArmatureDisplay* lightningDisplay_ = nullptr;
};
