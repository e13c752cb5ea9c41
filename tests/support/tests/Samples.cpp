#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <thread>
#include <utility>

// Samples for the runner's own tests, which run them through this program. Each takes the process for itself, as the
// game's tests do, so it passes only in a process of its own.

namespace {

bool processTaken = false;

/// Leaves the test's name in the file that QUORLIX_SAMPLE_TRACE names, so that a caller sees which tests really ran.
void takeTheProcess() {
    EXPECT_FALSE(std::exchange(processTaken, true)) << "another test ran in this process";
    std::cout << "in process " << getpid() << std::endl;
    if (const char* trace = std::getenv("QUORLIX_SAMPLE_TRACE")) {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        std::ofstream(trace, std::ios::app) << test.test_suite_name() << "." << test.name() << "\n";
    }
}

/// Sleeps past any limit that a caller sets, while a process of its own holds this one's output.
void hang() {
    const pid_t holder = fork();
    if (holder == 0) {
        execlp("sleep", "sleep", "60", nullptr);
        _exit(127);
    }
    std::cout << "hanging, with process " << holder << " holding the output" << std::endl;
    std::this_thread::sleep_for(std::chrono::seconds(60));
}

const std::map<std::string, std::function<void()>> kFaults = {
    {"abort", [] { std::abort(); }},
    {"fail", [] { ADD_FAILURE() << "failing as asked"; }},
    {"fail, then exit 0",
     [] {
         ADD_FAILURE() << "failing as asked";
         std::exit(0);
     }},
    {"exit 3 after passing", [] { std::atexit([] { std::_Exit(3); }); }},
    {"skip", [] { GTEST_SKIP() << "skipping as asked"; }},
    {"hang", hang},
};

TEST(Sample, First) {
    takeTheProcess();
}

TEST(Sample, Second) {
    takeTheProcess();
}

TEST(Sample, Third) {
    takeTheProcess();
}

/// Does what QUORLIX_SAMPLE_FAULT names, one of the faults above; passes when it names none.
TEST(Sample, FaultsWhenAsked) {
    takeTheProcess();
    const char* fault = std::getenv("QUORLIX_SAMPLE_FAULT");
    if (fault && *fault) kFaults.at(fault)();
}

}  // namespace
