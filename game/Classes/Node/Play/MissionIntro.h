#pragma once

#include <string>

#include "data/Mission.h"
#include "uikit/Mask.h"
#include "uikit/Widgets.h"

/// "Goal: " and the mission's goals in words.
std::string goalText(const Mission& mission);

/// The window that presents a level's goals, over a dim screen. It rises to the middle of the board.
class MissionIntro : public Node {
public:
    static constexpr float kRiseSeconds = 0.5f;

    /// `board` is the board's place on the screen. `onOk` also runs when the player has waited long enough.
    static MissionIntro* create(Rect board, Callback onOk);
    using Node::init;
    bool init(Rect board, Callback onOk);

    void setLevel(int level);
    void open(const Mission& mission);
    void close();

private:
    Rect board_;
    Callback onOk_;
    kv::Mask* missionMask_ = nullptr;
    Node* missionPanel_ = nullptr;
    Sprite* missionWindow_ = nullptr;
    Sprite* missionSection_ = nullptr;
    engine::Label* missionTitleLabel_ = nullptr;
    engine::Label* missionGoalLabel_ = nullptr;
    kv::Button* missionOkButton_ = nullptr;
};
