#pragma once

#include <string_view>

namespace engine {

/// Something that can be typed into. It must give up the focus before it is destroyed.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;
    virtual void insertText(std::string_view utf8) = 0;
    virtual void deleteBackward() = 0;
    virtual void pressEnter() = 0;
};

/// The real keyboard: what is typed goes to the receiver that has the focus.
/// Every new touch takes the focus away, before any listener hears of it.
class Keyboard {
public:
    /// Null while nothing has the focus.
    static TextReceiver* getFocus() { return focus_; }
    static void setFocus(TextReceiver* receiver) { focus_ = receiver; }

private:
    static inline TextReceiver* focus_ = nullptr;
};

}  // namespace engine
