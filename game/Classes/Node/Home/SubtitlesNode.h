#pragma once

#include "Classes/Node/Home/Subtitles.h"
#include "uikit/Widgets.h"

/// Shows captions one at a time: the first when it enters the scene, the next on a tap anywhere above or below it.
class SubtitlesNode : public Node {
public:
    static SubtitlesNode* create();
    bool init() override;

    void setContentSize(Size size) override;
    void onEnter() override;

    /// Adds to the captions still to come.
    void setTexts(const std::vector<std::string>& texts) { subtitles_.addTexts(texts); }
    /// Runs on each tap that finds no caption left.
    void setCompleteAction(Callback action) { completeAction_ = std::move(action); }

    void nextButtonDidTap();

private:
    Subtitles subtitles_;
    engine::Label* textLabel_ = nullptr;
    engine::Button* nextButton_ = nullptr;
    engine::Button* touchButton_ = nullptr;
    Callback completeAction_;
};
