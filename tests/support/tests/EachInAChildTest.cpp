#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>

#include "RunSamples.h"
#include "process/ChildProcess.h"
#include "scratch/ScratchFolder.h"

namespace {

using samples::fault, samples::occurrences;
using testing::HasSubstr;
using Clock = std::chrono::steady_clock;

TEST(EachInAChild, PassesTestsThatCannotShareAProcess) {
    const struct {
        std::vector<std::string> flags;
        size_t runs;
        size_t passLines;
    } cases[] = {
        {{}, 1, 4},
        {{"--gtest_shuffle"}, 1, 4},
        {{"--gtest_repeat=2"}, 2, 8},
        {{"--gtest_shuffle", "--gtest_random_seed=7", "--gtest_repeat=3"}, 3, 12},
        {{"--gtest_brief=1"}, 1, 0},
    };
    for (const auto& [flags, runs, passLines] : cases) {
        SCOPED_TRACE(testing::PrintToString(flags));
        const samples::Finished run = samples::run(flags);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(occurrences(run.output, "[       OK ] Sample."), passLines) << run.output;
        EXPECT_EQ(occurrences(run.output, "[  PASSED  ] 4 tests."), runs) << run.output;
    }
}

// A child's exit code alone cannot tell: a test may fail and then exit with 0, or pass and then crash on its way out.
TEST(EachInAChild, ReportsEachTestAsItsOwnResultSays) {
    const struct {
        std::string fault;
        std::string line;
        std::string output;
        std::string summary;
    } cases[] = {
        {"fail", "[  FAILED  ] Sample.FaultsWhenAsked (exit code 1,", "failing as asked", "FAILED  ] 1 test"},
        {"abort", "[  FAILED  ] Sample.FaultsWhenAsked (ended without a result, exit code 134,", "in process",
         "FAILED  ] 1 test"},
        {"fail, then exit 0", "[  FAILED  ] Sample.FaultsWhenAsked (ended without a result, exit code 0,",
         "failing as asked", "FAILED  ] 1 test"},
        {"exit 3 after passing", "[  FAILED  ] Sample.FaultsWhenAsked (exit code 3 after its test ended,", "in process",
         "FAILED  ] 1 test"},
        {"skip", "[  SKIPPED ] Sample.FaultsWhenAsked (", "", "SKIPPED ] 1 test"},
    };
    for (const auto& [name, line, output, summary] : cases) {
        SCOPED_TRACE(name);
        const samples::Finished run = samples::run({}, {fault(name)});
        EXPECT_EQ(run.status, summary.starts_with("FAILED") ? 1 : 0) << run.output;
        EXPECT_THAT(run.output, HasSubstr(line));
        EXPECT_THAT(run.output, HasSubstr(output));
        for (const std::string other : {"First", "Second", "Third"}) {
            EXPECT_THAT(run.output, HasSubstr("[       OK ] Sample." + other + " ("));
        }
        EXPECT_THAT(run.output, HasSubstr("[  PASSED  ] 3 tests.\n"));
        EXPECT_THAT(run.output, HasSubstr("[  " + summary + ", listed below:\n[  " + summary.substr(0, 8) +
                                          "] Sample.FaultsWhenAsked\n"));
    }
}

// So that CTest, which runs one test at a time, and a debugger see the test itself.
TEST(EachInAChild, RunsASingleSelectedTestInItsOwnProcess) {
    for (const std::string filter : {"Sample.Second", "Sample.Sec*"}) {
        SCOPED_TRACE(filter);
        const samples::Finished run = samples::run({"--gtest_filter=" + filter});
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_THAT(run.output, HasSubstr("in process " + std::to_string(run.pid) + "\n"));
    }
}

std::multiset<std::string> linesOf(const std::filesystem::path& file) {
    std::multiset<std::string> lines;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) lines.insert(line);
    return lines;
}

// As gtest splits them, the shards between them run each selected test once; one that holds a single test runs it
// in the program itself.
TEST(EachInAChild, RunsEachSelectedTestInOneShardOnly) {
    const std::multiset<std::string> samples{"Sample.First", "Sample.Second", "Sample.Third", "Sample.FaultsWhenAsked"};
    for (const int shards : {2, 3}) {
        SCOPED_TRACE(std::to_string(shards) + " shards");
        const support::ScratchFolder folder;
        const std::filesystem::path trace = folder.path() / "ran";
        for (int index = 0; index < shards; ++index) {
            const samples::Finished run = samples::run(
                {}, {"GTEST_TOTAL_SHARDS=" + std::to_string(shards), "GTEST_SHARD_INDEX=" + std::to_string(index),
                     "QUORLIX_SAMPLE_TRACE=" + trace.string()});
            EXPECT_EQ(run.status, 0) << run.output;
        }
        EXPECT_EQ(linesOf(trace), samples);
    }
}

/// True while the process lives, and not yet a zombie.
bool isRunning(const std::string& pid) {
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t nameEnd = line.rfind(')');
    return nameEnd != line.npos && line.size() > nameEnd + 2 && line[nameEnd + 2] != 'Z';
}

// The name comes at the start, so that a hang under a harness that kills the whole program still shows which test.
TEST(EachInAChild, NamesATestWhenItStartsAndKillsItAtTheTimeLimit) {
    const Clock::time_point start = Clock::now();
    support::ChildProcess runner(samples::command({}, {fault("hang"), "QUORLIX_TEST_TIMEOUT=3"}));
    std::optional<Clock::time_point> named, failed;
    std::string output;
    for (std::string line; !failed && !(line = runner.readLine()).empty();) {
        output += line + "\n";
        if (!named && line == "[ RUN      ] Sample.FaultsWhenAsked") named = Clock::now();
        if (line.starts_with("[  FAILED  ] Sample.FaultsWhenAsked (")) failed = Clock::now();
    }
    output += runner.readToEnd();
    EXPECT_EQ(runner.wait(), 1) << output;
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(30));

    ASSERT_TRUE(named && failed) << output;
    EXPECT_GE(*failed - *named, std::chrono::seconds(2));
    EXPECT_THAT(output, HasSubstr("[  FAILED  ] Sample.FaultsWhenAsked (killed at the time limit of 3 s,"));
    EXPECT_THAT(output, HasSubstr("[  PASSED  ] 3 tests.\n"));
    std::smatch holder;
    ASSERT_TRUE(std::regex_search(output, holder, std::regex("hanging, with process (\\d+) holding"))) << output;
    EXPECT_FALSE(isRunning(holder[1])) << "the test's own child outlived it";
}

TEST(EachInAChild, RefusesATimeLimitThatIsNotAWholeNumberOfSeconds) {
    for (const std::string limit : {"0", "-5", "soon", "2.5"}) {
        SCOPED_TRACE(limit);
        const samples::Finished run = samples::run({}, {"QUORLIX_TEST_TIMEOUT=" + limit});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output,
                  "QUORLIX_TEST_TIMEOUT must be a whole number of seconds above 0, not \"" + limit + "\"\n");
    }
}

}  // namespace
