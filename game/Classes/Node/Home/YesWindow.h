#pragma once

#include "uikit/Widgets.h"
#include "uikit/Window.h"

/// The layout of a dialog that has one line of text and a "YES" button.
class YesWindow : public Window {
protected:
    using Window::init;
    bool init(std::string_view message, Callback onYes);
};
