/*
 * Checks that what a program asks of the director waits for a frame: scene changes, timers, work
 * handed over by another thread and the wall clock move on as the test plays frames with step()
 * and advance(). The scheduler is one instance for the whole process, so the fixture must clear up
 * what a test leaves in it.
 */
#include <gmock/gmock.h>

#include <limits>
#include <thread>

#include "engine/base/Clock.h"
#include "engine/base/Scheduler.h"
#include "stage/Stage.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

class DirectorTest : public testing::Test, public support::Stage {
protected:
    static constexpr const char* kBeat = "beat";

    // A timer lasts as long as the process, and the test's one holds the test's locals. So it is put to rest, never
    // due, before another frame could call it.
    ~DirectorTest() override {
        // The same key makes this replace the test's timer instead of adding one beside it, and
        // the new callback captures nothing.
        Scheduler::getInstance()->schedule(kBeat, std::numeric_limits<float>::infinity(), [](float) {});
    }
};

TEST_F(DirectorTest, ScenesChangeBetweenFramesAndDroppedOnesAreFreed) {
    Scene* first = &scene();
    director().pushScene(Scene::create());
    EXPECT_EQ(&scene(), first);
    step();
    EXPECT_FALSE(first->isRunning());

    director().replaceScene(Scene::create());
    step();
    EXPECT_EQ(Node::getLiveCount(), 2u);
    // The stack holds two scenes. The first pop uncovers the bottom one; the second must leave it
    // running, as it is the last.
    director().popScene();
    director().popScene();
    step();
    EXPECT_TRUE(first->isRunning());

    director().pushScene(Scene::create());
    director().runWithScene(Scene::create());
    step();
    EXPECT_EQ(Node::getLiveCount(), 1u);
}

TEST_F(DirectorTest, TimersAndHandedOverWorkRunOnlyInFrames) {
    std::vector<std::string> heard;
    Scheduler::getInstance()->schedule(kBeat, 1, [&](float) { heard.push_back("replaced"); });
    Scheduler::getInstance()->schedule(kBeat, 2, [&](float) { heard.push_back("beat"); });
    const auto engineThread = std::this_thread::get_id();
    // The join makes sure that the task is queued before the first frame is played.
    std::thread([&] {
        Scheduler::getInstance()->performOnEngineThread(
            [&] { heard.push_back(std::this_thread::get_id() == engineThread ? "task" : "wrong thread"); });
    }).join();

    director().stopAnimation();
    advance(5);
    EXPECT_THAT(heard, ElementsAre());
    director().startAnimation();
    // Five seconds hold two beats, at 2 and 4. The five seconds spent stopped add none.
    advance(5);
    EXPECT_THAT(heard, ElementsAre("task", "beat", "beat"));
}

TEST_F(DirectorTest, TheWallClockFollowsTheFrames) {
    Clock::set(Clock::TimePoint(1000s));
    advance(90);
    EXPECT_EQ(Clock::nowInSeconds(), 1090);
}

}  // namespace
