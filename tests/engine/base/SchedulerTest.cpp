/*
 * Plays frames of chosen lengths by hand and checks in which of them a delayed callback runs.
 * Delays that are set from inside a frame, by a task or by a timer, are checked by one
 * parameterized test, whose rows differ in how they set the delay.
 */
#include <gmock/gmock.h>

#include "engine/base/Scheduler.h"

using namespace engine;
using namespace testing;

TEST(Scheduler, RunsADelayedCallbackOnceWhenItsTimeHasPassed) {
    Scheduler scheduler;
    std::vector<std::string> ran;
    scheduler.scheduleOnce(1, [&] {
        ran.emplace_back("first");
        // Even a delay of zero waits for the next frame, so a callback that keeps rescheduling
        // itself cannot hold up a frame for ever.
        scheduler.scheduleOnce(0, [&] { ran.emplace_back("scheduled by the first"); });
    });
    scheduler.scheduleOnce(0.5f, [&] { ran.emplace_back("second"); });

    scheduler.playFrame(0.25f);
    EXPECT_THAT(ran, IsEmpty());
    scheduler.playFrame(0.25f);
    EXPECT_THAT(ran, ElementsAre("second"));
    scheduler.playFrame(0.5f);
    EXPECT_THAT(ran, ElementsAre("second", "first"));
    scheduler.playFrame(1);
    EXPECT_THAT(ran, ElementsAre("second", "first", "scheduled by the first"));
}

// A frame's time had passed before anything that the frame runs could set a delay.
struct SetDuringAFrame {
    const char* name;
    void (*set)(Scheduler&, std::function<void()> delayed);
};

// GoogleTest finds this by its name and prints the row by it instead of as raw bytes.
void PrintTo(const SetDuringAFrame& row, std::ostream* out) {
    *out << row.name;
}

using DelaySetDuringAFrame = TestWithParam<SetDuringAFrame>;
INSTANTIATE_TEST_SUITE_P(
    From, DelaySetDuringAFrame,
    Values(SetDuringAFrame{"ATask",
                           [](Scheduler& scheduler, std::function<void()> delayed) {
                               scheduler.performOnEngineThread([&scheduler, delayed = std::move(delayed)] {
                                   scheduler.scheduleOnce(0.5f, delayed);
                               });
                           }},
           SetDuringAFrame{"ATimer",
                           [](Scheduler& scheduler, std::function<void()> delayed) {
                               scheduler.schedule("once", 0.25f, [&scheduler, delayed = std::move(delayed)](float) {
                                   // Replaces the running timer, so that it sets the delay just
                                   // once. The next line still uses this callback's captures, so
                                   // the scheduler has to keep it alive until it returns.
                                   scheduler.schedule("once", 1000, [](float) {});
                                   scheduler.scheduleOnce(0.5f, delayed);
                               });
                           }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_P(DelaySetDuringAFrame, StartsToCountInTheNextFrame) {
    Scheduler scheduler;
    int ran = 0;
    GetParam().set(scheduler, [&] { ++ran; });
    scheduler.playFrame(0.25f);  // The frame that sets the delay.
    // Only 0.25 of the 0.5 seconds has passed here. Had the frame that set the delay counted too,
    // the callback would run now, one frame early.
    scheduler.playFrame(0.25f);
    EXPECT_EQ(ran, 0);
    scheduler.playFrame(0.25f);
    EXPECT_EQ(ran, 1);
    scheduler.playFrame(1);
    EXPECT_EQ(ran, 1);
}
