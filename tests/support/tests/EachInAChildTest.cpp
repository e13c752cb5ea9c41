#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <utility>

#include "process/ChildProcess.h"

namespace {

using testing::HasSubstr;

// The samples pass only in a process of their own, as the game's tests do, since each takes the process for itself.
bool processTaken = false;

void takeTheProcess() {
    EXPECT_FALSE(std::exchange(processTaken, true)) << "another test ran in this process";
    std::cout << "in process " << getpid() << std::endl;
}

TEST(Sample, First) {
    takeTheProcess();
}

TEST(Sample, Second) {
    takeTheProcess();
}

TEST(Sample, Third) {
    takeTheProcess();
}

TEST(Sample, FaultsWhenAsked) {
    takeTheProcess();
    const char* fault = std::getenv("QUORLIX_SAMPLE_FAULT");
    const std::string asked = fault ? fault : "";
    if (asked == "abort") std::abort();
    if (asked == "fail") ADD_FAILURE() << "failing as asked";
}

struct Finished {
    std::string output;
    int status = 0;
    pid_t pid = 0;
};

/// Runs this program as a maintainer would, on the samples alone.
Finished runSamples(std::vector<std::string> flags, const std::string& fault = "") {
    std::vector<std::string> command{"env", "QUORLIX_SAMPLE_FAULT=" + fault,
                                     std::filesystem::read_symlink("/proc/self/exe"), "--gtest_filter=Sample.*"};
    command.insert(command.end(), flags.begin(), flags.end());
    support::ChildProcess child(command);
    Finished run{.pid = child.pid()};
    run.output = child.readToEnd();
    run.status = child.wait();
    return run;
}

size_t occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(EachInAChild, PassesTestsThatCannotShareAProcess) {
    const struct {
        std::vector<std::string> flags;
        size_t runs;
    } cases[] = {
        {{}, 1},
        {{"--gtest_shuffle"}, 1},
        {{"--gtest_repeat=2"}, 2},
        {{"--gtest_shuffle", "--gtest_random_seed=7", "--gtest_repeat=3"}, 3},
    };
    for (const auto& [flags, runs] : cases) {
        SCOPED_TRACE(testing::PrintToString(flags));
        const Finished run = runSamples(flags);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(occurrences(run.output, "[       OK ] Sample."), 4 * runs) << run.output;
        EXPECT_EQ(occurrences(run.output, "[  PASSED  ] 4 tests."), runs) << run.output;
    }
}

TEST(EachInAChild, ReportsAFailingTestWithItsOutputAndRunsTheRest) {
    const struct {
        std::string fault;
        std::string output;
        int status;
    } cases[] = {
        {"fail", "failing as asked", 1},
        {"abort", "in process", 134},
    };
    for (const auto& [fault, output, status] : cases) {
        SCOPED_TRACE(fault);
        const Finished run = runSamples({}, fault);
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_THAT(run.output, HasSubstr(output));
        EXPECT_THAT(run.output, HasSubstr("[  FAILED  ] Sample.FaultsWhenAsked (exit code " + std::to_string(status)));
        EXPECT_EQ(occurrences(run.output, "[       OK ] Sample."), 3u) << run.output;
        EXPECT_THAT(run.output, HasSubstr("[  FAILED  ] 1 test, listed below:\n[  FAILED  ] Sample.FaultsWhenAsked\n"));
    }
}

// So that CTest, which runs one test at a time, and a debugger see the test itself.
TEST(EachInAChild, RunsASingleSelectedTestInItsOwnProcess) {
    for (const std::string filter : {"Sample.Second", "Sample.Sec*"}) {
        SCOPED_TRACE(filter);
        const Finished run = runSamples({"--gtest_filter=" + filter});
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_THAT(run.output, HasSubstr("in process " + std::to_string(run.pid) + "\n"));
    }
}

}  // namespace
