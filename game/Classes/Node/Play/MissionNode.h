#pragma once

#include <map>
#include <string>
#include <vector>

#include "Classes/Node/Play/TargetNode.h"
#include "data/Mission.h"
#include "uikit/ScaleSprite.h"
#include "uikit/Widgets.h"

/// The bar of the level's goals. It counts on its own copy of the mission, and so knows when the level is won.
class MissionNode : public Node {
public:
    static MissionNode* create();
    bool init() override;
    void setContentSize(Size size) override;

    /// Rebuilds the widgets. The complete flag stays as it is.
    void setMission(Mission mission);
    const Mission& getMission() const { return mission_; }
    Node* getContentNode() const { return contentNode_; }
    std::vector<TargetNode*> getTargets() const { return contentNode_->childrenOfType<TargetNode>(); }
    void setBackgroundVisiable(bool visible) { backgroundBar_->setVisible(visible); }

    // Each adds the widgets of one kind of goal, from a slot on, in a bar of `total` slots.
    void setLetters(const std::map<std::string, int>& letters, int first, int total);
    void setColors(const std::map<int, int>& colors, int first, int total);
    void setStones(int count, int slot, int total);
    void setLightnings(int count, int slot, int total);
    void setSentence(const Sentence& sentence);

    // What the bar has no widget for does not count.
    void updateLetter(const std::string& letter, int count);
    void updateColor(int color, int count);
    void updateStone(int count);
    void updateLightning(int count);
    void updateSentence(const std::string& word);

    bool getMissionComplete() const { return missionComplete_; }
    void missionIsDone() { missionComplete_ = true; }
    /// Clears the complete flag, turns every widget into a coin that flies off, and then calls back.
    void resetMissionComplete(const Callback& onDone);

private:
    void addInSlot(TargetNode* widget, int slot, int total);
    /// Counts down the first widget of the kind that passes the test, and the mission with it.
    template <class Widget, class Test, class Update>
    void countDown(int count, Test test, Update updateMission);
    void turnIntoCoin(const TargetNode& widget, const Callback& onArrival);

    Mission mission_;
    bool missionComplete_ = false;
    kv::ScaleSprite* backgroundBar_ = nullptr;
    kv::ScaleSprite* completeBar_ = nullptr;
    Node* contentNode_ = nullptr;
};
