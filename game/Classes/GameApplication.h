#pragma once

#include "engine/app/Application.h"

/// The game as the engine sees it.
class GameApplication : public engine::Application {
public:
    /// A picture's pixels to one point, on a screen of this height in pixels.
    static float contentScaleFor(float frameHeight);

    void initGLContextAttrs() override;
    /// Throws std::runtime_error, with one line for the player, when a data file of the game is missing or damaged.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

/// The library's start-up entry. The application lives until the next call, or the end of the process.
engine::Application& createApplication();
