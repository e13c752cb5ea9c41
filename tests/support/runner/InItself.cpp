#include "runner/InItself.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "runner/Children.h"

namespace support {
namespace {

// The test that runs, or ran last. Plain storage, since the time limit may strike while the program's objects go.
std::mutex currentMutex;
char current[1024] = "the program";
std::atomic<bool> inATest = false;
/// The process that runs the test, which is not a child that the test forks and that exits as it pleases.
std::atomic<pid_t> testProcess = 0;

/// A test that ends the process from inside itself has no result, whatever the exit code that it gave.
void refuseAnExitFromInsideATest() {
    if (!inATest || getpid() != testProcess) return;
    std::printf("\n[  FAILED  ] %s (the process exited before its test ended)\n", current);
    std::fflush(stdout);
    std::_Exit(1);
}

class OwnResult : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& test) override {
        {
            const std::lock_guard lock(currentMutex);
            std::snprintf(current, sizeof current, "%s.%s", test.test_suite_name(), test.name());
        }
        testProcess = getpid();
        inATest = true;
        started = true;
        // After whatever the program registered before, so that this runs first.
        static const int registered = std::atexit(refuseAnExitFromInsideATest);
        (void)registered;
    }

    void OnTestEnd(const testing::TestInfo&) override { inATest = false; }

    /// Once the program's tests have ended, as in an atexit handler, a failure comes after the report was written, and
    /// would leave the exit code as it was.
    void OnTestPartResult(const testing::TestPartResult& part) override {
        if (!ended || !part.failed()) return;
        const std::lock_guard lock(currentMutex);
        std::printf("\n[  FAILED  ] %s (a failure after it ended)\n", current);
        std::fflush(stdout);
        std::_Exit(1);
    }

    /// gtest calls a test that never started, as when a global environment's set-up skips, completed. This comes
    /// before the report is written, since gtest tells the listeners of an end in the reverse of their order.
    void OnTestIterationEnd(const testing::UnitTest& program, int) override {
        if (neverStarted(program)) testing::Test::RecordProperty(std::string(kNeverStarted), "true");
    }

    void OnTestProgramEnd(const testing::UnitTest& program) override {
        ended = true;
        if (!neverStarted(program)) return;
        for (int i = 0; i < program.total_test_suite_count(); ++i) {
            const testing::TestSuite& suite = *program.GetTestSuite(i);
            for (int j = 0; j < suite.total_test_count(); ++j) {
                const testing::TestInfo& test = *suite.GetTestInfo(j);
                if (test.should_run())
                    std::printf("[  SKIPPED ] %s.%s (it never started)\n", suite.name(), test.name());
            }
        }
        std::fflush(stdout);
    }

    bool neverStarted(const testing::UnitTest& program) const { return !started && program.test_to_run_count() > 0; }

    bool started = false;
    std::atomic<bool> ended = false;
};

/// Names the test and kills it at the limit, from a thread of its own, using only what is safe while the program ends.
/// Returns once the thread sleeps: a test may fork, and a child forked while a thread starts may inherit a lock of the
/// allocator's that nobody will release, and then hang in its leak check.
void killAtTheLimit(std::chrono::seconds limit) {
    std::promise<void> started;
    std::future<void> sleeping = started.get_future();
    std::thread([limit, started = std::move(started)]() mutable {
        started.set_value();
        std::this_thread::sleep_for(limit);
        char line[sizeof current + 64];
        int length = 0;
        {
            const std::lock_guard lock(currentMutex);
            length = std::snprintf(line, sizeof line, "\n[  FAILED  ] %s (killed at the time limit of %lld s)\n",
                                   current, static_cast<long long>(limit.count()));
        }
        (void)!write(STDOUT_FILENO, line, static_cast<size_t>(length));
        kill(getpgrp() == getpid() ? 0 : getpid(), SIGKILL);
    }).detach();
    sleeping.wait();
}

}  // namespace

int runInItself(std::chrono::seconds limit, bool timedByAParent) {
    testing::UnitTest::GetInstance()->listeners().Append(new OwnResult);
    if (!timedByAParent) killAtTheLimit(limit);
    return RUN_ALL_TESTS();
}

}  // namespace support
