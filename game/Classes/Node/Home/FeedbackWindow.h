#pragma once

#include "uikit/Window.h"

/// A form for a suggestion. No screen opens it, and it sends nothing.
class FeedbackWindow : public Window {
public:
    bool init() override;
    void setContentSize(Size size) override;

    void submitButtonDidTap() {}

private:
    engine::Button* submitButton_ = nullptr;
};
