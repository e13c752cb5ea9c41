#pragma once

namespace engine {

/// What the engine runs. Every hook is called on the engine thread.
class Application {
public:
    virtual ~Application() = default;

    /// Comes first: the place for `View::setContextAttributes`.
    virtual void initGLContextAttrs() {}
    /// Gives the director its view and its first scene. False ends the launch.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
