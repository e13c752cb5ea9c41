#include <gmock/gmock.h>

#include "engine/base/Scheduler.h"

using namespace engine;
using namespace testing;

TEST(Scheduler, RunsADelayedCallbackOnceWhenItsTimeHasPassed) {
    Scheduler scheduler;
    std::vector<std::string> ran;
    scheduler.scheduleOnce(1, [&] {
        ran.emplace_back("first");
        scheduler.scheduleOnce(0, [&] { ran.emplace_back("scheduled by the first"); });
    });
    scheduler.scheduleOnce(0.5f, [&] { ran.emplace_back("second"); });

    scheduler.advanceTimers(0.25f);
    EXPECT_THAT(ran, IsEmpty());
    scheduler.advanceTimers(0.25f);
    EXPECT_THAT(ran, ElementsAre("second"));
    scheduler.advanceTimers(0.5f);
    EXPECT_THAT(ran, ElementsAre("second", "first"));
    for (int frame = 0; frame < 3; ++frame) scheduler.advanceTimers(1);
    EXPECT_THAT(ran, ElementsAre("second", "first", "scheduled by the first"));
}
