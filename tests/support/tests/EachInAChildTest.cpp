#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <thread>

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
        {"fail, then exit 0", "[  FAILED  ] Sample.FaultsWhenAsked (ended without a result, exit code 1,",
         "failing as asked", "FAILED  ] 1 test"},
        {"exit 3 after passing", "[  FAILED  ] Sample.FaultsWhenAsked (exit code 3 after its test ended,", "in process",
         "FAILED  ] 1 test"},
        {"fail, while every process ends with _exit 0 on its way out",
         "[  FAILED  ] Sample.FaultsWhenAsked (exit code 1,", "failing as asked", "FAILED  ] 1 test"},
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

// So that a debugger sees the test itself.
TEST(EachInAChild, RunsASingleSelectedTestInItsOwnProcess) {
    for (const std::string filter : {"Sample.Second", "Sample.Sec*"}) {
        SCOPED_TRACE(filter);
        const samples::Finished run = samples::run({"--gtest_filter=" + filter});
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_THAT(run.output, HasSubstr("in process " + std::to_string(run.pid) + "\n"));
    }
}

// Run in the program itself, a test ends the program as its own result says, whatever the process does after it.
TEST(EachInAChild, EndsASingleTestAsItsOwnResultSays) {
    const struct {
        std::string fault;
        int status;
        std::string line;
    } cases[] = {
        {"none", 0, "[       OK ] Sample.FaultsWhenAsked ("},
        {"skip", 0, "[  SKIPPED ] Sample.FaultsWhenAsked ("},
        {"fail", 1, "[  FAILED  ] Sample.FaultsWhenAsked ("},
        {"fail, then exit 0", 1, "[  FAILED  ] Sample.FaultsWhenAsked (the process exited before its test ended)"},
        {"fail, then _exit 0 on the way out", 1, "[  FAILED  ] Sample.FaultsWhenAsked ("},
        {"exit 3 after passing", 3, "[       OK ] Sample.FaultsWhenAsked ("},
        {"pass, with a forked child that exits", 0, "[       OK ] Sample.FaultsWhenAsked ("},
    };
    for (const auto& [name, status, line] : cases) {
        SCOPED_TRACE(name);
        const samples::Finished run = samples::run({"--gtest_filter=Sample.FaultsWhenAsked"}, {fault(name)});
        EXPECT_EQ(run.status, status) << run.output;
        EXPECT_THAT(run.output, HasSubstr(line));
        EXPECT_THAT(run.output, HasSubstr("in process " + std::to_string(run.pid) + "\n"));
    }
}

// A child forked while the time limit's thread starts may inherit a lock of the allocator that nobody releases, and
// hang in its leak check. That struck about one run in forty, so a few hundred runs show it.
TEST(EachInAChild, LetsASingleTestForkAsItsTimeLimitStarts) {
    for (int run = 0; run < 200; ++run) {
        const samples::Finished finished =
            samples::run({"--gtest_filter=Sample.FaultsWhenAsked"},
                         {fault("pass, with a forked child that exits"), "QUORLIX_TEST_TIMEOUT=3"});
        ASSERT_EQ(finished.status, 0) << "run " << run << ":\n" << finished.output;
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

/// Whether the process ends within a few seconds; one that was killed may take a moment to go.
bool endsSoon(const std::string& pid) {
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
    while (isRunning(pid) && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return !isRunning(pid);
}

/// The process that the sample names in its output with these words before its number.
std::string processNamed(const std::string& output, const std::string& words) {
    std::smatch found;
    return std::regex_search(output, found, std::regex(words + " (\\d+)")) ? found[1].str() : "";
}

// The name comes at the start, so that a hang under a harness that kills the whole program still shows which test.
// The limit holds for a single test in the program itself too, when it leads its process group as a shell's job does.
TEST(EachInAChild, NamesATestWhenItStartsAndKillsItAtTheTimeLimit) {
    const struct {
        std::string filter;
        std::string failed;
        std::string passed;
    } cases[] = {
        {"Sample.*", "[  FAILED  ] Sample.FaultsWhenAsked (killed at the time limit of 3 s,",
         "[  PASSED  ] 3 tests.\n"},
        {"Sample.FaultsWhenAsked", "[  FAILED  ] Sample.FaultsWhenAsked (killed at the time limit of 3 s)", ""},
    };
    for (const auto& [filter, failedLine, passed] : cases) {
        SCOPED_TRACE(filter);
        const Clock::time_point start = Clock::now();
        support::ChildProcess runner(
            samples::command({"--gtest_filter=" + filter}, {fault("hang"), "QUORLIX_TEST_TIMEOUT=3"}),
            {.ownGroup = true});
        std::optional<Clock::time_point> named, failed;
        std::string output;
        while (!failed && !runner.outputEnded()) {
            const std::string line = runner.readLine();
            output += line + "\n";
            if (!named && line == "[ RUN      ] Sample.FaultsWhenAsked") named = Clock::now();
            if (line.starts_with("[  FAILED  ] Sample.FaultsWhenAsked (")) failed = Clock::now();
        }
        output += runner.readToEnd();
        EXPECT_NE(runner.wait(), 0) << output;
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(30));

        ASSERT_TRUE(named && failed) << output;
        EXPECT_GE(*failed - *named, std::chrono::seconds(2));
        EXPECT_THAT(output, HasSubstr(failedLine));
        EXPECT_THAT(output, HasSubstr(passed));
        const std::string holder = processNamed(output, "hanging, with process");
        ASSERT_FALSE(holder.empty()) << output;
        EXPECT_TRUE(endsSoon(holder)) << "the test's own child outlived it";
    }
}

// What a test leaves in its process group goes when the test's process ends. One that it moves out with setsid cannot
// be reached, and holds the output open: that fails the test after a short grace, and says so.
TEST(EachInAChild, EndsWhatATestLeavesBehindAndSaysWhatHoldsItsOutput) {
    const support::ScratchFolder folder;
    const std::string named = "QUORLIX_SAMPLE_LEFT=" + (folder.path() / "left").string();
    const samples::Finished left = samples::run({}, {fault("leave a process"), named});
    EXPECT_EQ(left.status, 0) << left.output;
    EXPECT_THAT(left.output, HasSubstr("[       OK ] Sample.FaultsWhenAsked ("));
    std::string server;
    std::getline(std::ifstream(folder.path() / "left"), server);
    ASSERT_FALSE(server.empty()) << left.output;
    EXPECT_TRUE(endsSoon(server)) << "the process that the test left outlived it";

    const Clock::time_point start = Clock::now();
    const samples::Finished held =
        samples::run({}, {fault("leave a process that holds the output"), "QUORLIX_TEST_TIMEOUT=20"});
    const std::string apart = processNamed(held.output, "leaving process");
    if (!apart.empty()) kill(std::stoi(apart), SIGKILL);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(15));
    EXPECT_EQ(held.status, 1) << held.output;
    EXPECT_THAT(held.output, HasSubstr("[  FAILED  ] Sample.FaultsWhenAsked (its process ended, but one that it left "
                                       "outside its process group still holds its output,"));
    EXPECT_THAT(held.output, HasSubstr("[  PASSED  ] 3 tests.\n"));
}

// The runner's own tests may be run with gtest's settings; the samples that they run must not take them up.
TEST(EachInAChild, RunsTheSamplesWithoutTheCallersGtestSettings) {
    const support::ScratchFolder folder;
    setenv("GTEST_BRIEF", "1", 1);
    setenv("GTEST_OUTPUT", ("xml:" + (folder.path() / "reports/").string()).c_str(), 1);
    const samples::Finished run = samples::run({});
    unsetenv("GTEST_BRIEF");
    unsetenv("GTEST_OUTPUT");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(occurrences(run.output, "[       OK ] Sample."), 4U) << run.output;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "reports"));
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
