#pragma once

#include "Classes/Node/Home/YesWindow.h"

/// Asks whether to resume the saved game. Either answer runs its action, if it has one, and then closes the window.
class ResumeWindow : public YesWindow {
public:
    static ResumeWindow* create();
    bool init() override;

    void setResumeButtonDidTapAction(Callback action) { resumeAction_ = std::move(action); }
    void setCancelButtonDidTapAction(Callback action) { cancelAction_ = std::move(action); }

    void resumeButtonDidTap();
    void closeButtonDidTap() override;

private:
    Callback resumeAction_;
    Callback cancelAction_;
};
