/*
 * Gives the system's time until a date is set, and then that date, standing still.
 */
#include "engine/base/Clock.h"

#include <atomic>

namespace engine {
namespace {

constexpr Clock::TimePoint kFollowsSystem = Clock::TimePoint::min();
std::atomic<Clock::TimePoint> fixedDate = kFollowsSystem;

}  // namespace

Clock::TimePoint Clock::now() {
    // Read once, so a set from another thread cannot fall between the test and the return.
    const TimePoint date = fixedDate;
    return date == kFollowsSystem ? std::chrono::system_clock::now() : date;
}

void Clock::set(TimePoint date) {
    fixedDate = date;
}

}  // namespace engine
