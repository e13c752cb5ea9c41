#pragma once

#include <array>

#include "Classes/Node/Reward/BoxWindow.h"
#include "server/ActionKey.h"

/// The player picks one of three boxes, and the server grants the day's gems.
class DailyRewardWindow : public BoxWindow {
public:
    enum class BoxColor { Purple, Pink, Blue };

    static DailyRewardWindow* create();
    bool init() override;

    void boxDidTap(BoxColor color);
    /// Asks until the server agrees. When it keeps failing, the window offers its close button.
    void fetchReward();
    void collectButtonDidTap();

private:
    void addBox(BoxColor color, const char* file, Vec2 at);
    void fetchDidFail();

    engine::Label* subtitleLabel_ = nullptr;
    std::array<Node*, 3> boxes_{};  // by colour
    int failures_ = 0;
    float retryPause_ = 1;
    /// The day's claim, which the retries repeat.
    ActionKey claim_{ActionKey::Resender::Screen};
};
