#pragma once

#include <string>
#include <vector>

#include "process/ChildProcess.h"

namespace support {

/// An X server of its own, named in this process's DISPLAY.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    /// Waits for a visible window with this title and gives its id.
    static std::string awaitWindow(const std::string& title);
    /// A real click, at a pixel counted from the window's top left.
    static void click(const std::string& window, int x, int y);

private:
    ChildProcess server_;
};

}  // namespace support
