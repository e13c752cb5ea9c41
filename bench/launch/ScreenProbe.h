#pragma once

#include <memory>

struct _XDisplay;

/// Watches the middle of the X display.
class ScreenProbe {
public:
    ScreenProbe();

    /// Waits until something has been drawn there, or until it is black again. Throws when that takes too long.
    void await(bool drawn) const;

private:
    bool isDrawn() const;

    std::shared_ptr<_XDisplay> display_;
};
