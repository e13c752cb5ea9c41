#pragma once

#include <chrono>
#include <ctime>

namespace engine {

/// The wall clock. The game reads the date here and nowhere else, so that a test can set it. Any thread.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint now();
    static std::time_t nowInSeconds() { return std::chrono::system_clock::to_time_t(now()); }

    /// Detaches the clock from the system's: it shows `date` until it is set again.
    static void set(TimePoint date);
};

}  // namespace engine
