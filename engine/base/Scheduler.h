#pragma once

#include <cstdint>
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
    /// Calls back once `delay` seconds of frame time have passed. The count starts with the next frame, so a delay set
    /// during a frame does not count the time that had passed before it.
    void scheduleOnce(float delay, std::function<void()> callback);

    /// Runs `task` before the next frame, after the tasks handed over earlier. Any thread.
    void performOnEngineThread(std::function<void()> task);

    /// Runs the tasks handed over so far; those that they hand over in turn wait for the next call.
    void runTasks();
    /// One frame, `seconds` after the last: the tasks handed over so far, then the timers and delays that are due.
    void playFrame(float seconds);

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
        /// The frame during which it was set, or the last frame when it was set between two.
        std::uint64_t setIn;
    };

    void advanceTimers(float seconds);
    void runDelayed(float seconds);

    std::vector<Timer> timers_;
    std::vector<Delayed> delayed_;
    std::uint64_t frame_ = 0;
    std::mutex tasksMutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace engine
