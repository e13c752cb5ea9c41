/*
 * Drives timed work from one call per frame: playFrame raises the frame number, runs the tasks
 * handed over, advances the repeating timers and then the one-shot delays. Only the task list is
 * behind a mutex; timers and delays belong to the engine thread.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>

#include "engine/base/Immortal.h"

namespace engine {

Scheduler* Scheduler::getInstance() {
    static Immortal<Scheduler> instance;
    return instance.get();
}

void Scheduler::schedule(std::string key, float interval, TimerCallback callback) {
    const auto earlier = std::ranges::find(timers_, key, &Timer::key);
    Timer& timer = earlier == timers_.end() ? timers_.emplace_back() : *earlier;
    // Assigning a whole Timer also sets `elapsed` back to zero, so a replaced timer starts its
    // interval afresh.
    timer = {std::move(key), interval, std::move(callback)};
}

void Scheduler::scheduleOnce(float delay, std::function<void()> callback) {
    delayed_.push_back({delay, std::move(callback), frame_});
}

void Scheduler::performOnEngineThread(std::function<void()> task) {
    const std::lock_guard lock(tasksMutex_);
    tasks_.push_back(std::move(task));
}

void Scheduler::runTasks() {
    // The tasks run after the lock is released, since a task may call performOnEngineThread, which
    // takes it.
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(tasksMutex_);
        due.swap(tasks_);
    }
    for (const auto& task : due) task();
}

void Scheduler::playFrame(float seconds) {
    ++frame_;
    runTasks();
    advanceTimers(seconds);
}

void Scheduler::advanceTimers(float seconds) {
    // A callback may schedule, which moves or replaces timers: hence the index and the copy.
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        Timer& timer = timers_[i];
        timer.elapsed += seconds;
        if (timer.elapsed < timer.interval) continue;
        // The surplus counts towards the next call: with an interval of 0.5, 0.4 + 0.3 gives 0.7,
        // one call, and 0.2 left over.
        timer.elapsed -= timer.interval;
        const TimerCallback callback = timer.callback;
        callback(timer.interval);
    }
    runDelayed(seconds);
}

void Scheduler::runDelayed(float seconds) {
    std::vector<std::function<void()>> due;
    std::erase_if(delayed_, [&](Delayed& delayed) {
        // playFrame raises `frame_` before any callback runs, so a delay set during frame 7 is
        // first counted down in frame 8.
        if (delayed.setIn == frame_) return false;
        delayed.left -= seconds;
        if (delayed.left > 0) return false;
        due.push_back(std::move(delayed.callback));
        return true;
    });
    // Called only after the walk, because a callback may add to `delayed_`.
    for (const auto& callback : due) callback();
}

}  // namespace engine
