#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

/// Runs work on the engine thread: repeating timers, and tasks handed over from any thread.
class Scheduler {
public:
    using TimerCallback = std::function<void(float elapsed)>;

    static Scheduler* getInstance();

    /// Calls back every `interval` seconds of frame time, for ever. It replaces an earlier timer of the same key.
    void schedule(std::string key, float interval, TimerCallback callback);
    /// Calls back once, `delay` seconds of frame time from now.
    void scheduleOnce(float delay, std::function<void()> callback);

    /// Runs `task` before the next frame, after the tasks handed over earlier. Any thread.
    void performOnEngineThread(std::function<void()> task);

    /// Runs the tasks handed over so far; those that they hand over in turn wait for the next call.
    void runTasks();
    void advanceTimers(float seconds);

private:
    struct Timer {
        std::string key;
        float interval;
        TimerCallback callback;
        double elapsed = 0;
    };

    struct Delayed {
        double left;
        std::function<void()> callback;
    };

    void runDelayed(float seconds);

    std::vector<Timer> timers_;
    std::vector<Delayed> delayed_;
    std::mutex tasksMutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace engine
