#pragma once

#include "uikit/Engine.h"

struct DelayAction {
    /// Waits, then calls back. An empty callback does nothing.
    static ActionPtr create(float seconds, std::function<void()> callback) {
        return after(seconds, std::move(callback));
    }
};
