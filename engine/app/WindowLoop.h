#pragma once

#include <optional>

#include "engine/app/Application.h"
#include "engine/render/Image.h"

namespace engine {

/// Launches the application and plays it in a window until that is closed or the process is told to end.
/// The mouse is the finger, and a minimised window is the background. Without a size the window fits the display.
/// Throws std::runtime_error, with one line for the player, when there is no display or the launch fails.
void runInWindow(Application& application, std::optional<PixelSize> size);

}  // namespace engine
