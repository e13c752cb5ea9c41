#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "RunSamples.h"

namespace {

using samples::fault, samples::underCtest, samples::verdicts;
using testing::HasSubstr;

// CTest runs one test a process and has only the exit code to go by, so the program must end as the test's own result
// says: a test that fails and then ends its process with 0 fails, as does one that fails while whatever runs after
// main ends the program with 0, or whose end the runner cannot learn, and only a real skip is a skip. gtest may give
// the result from outside the test's body: a global environment's set-up may skip a test before it starts, and a
// failure may come after the test ended, from an atexit handler.
TEST(UnderCtest, CallsEachTestWhatItsOwnResultSays) {
    const struct {
        std::string fault;
        std::string regex;
        std::multimap<std::string, std::string> verdicts;
    } cases[] = {
        {"none", "^Sample\\.FaultsWhenAsked$", {{"Sample.FaultsWhenAsked", "Passed"}}},
        {"skip", "^Sample\\.FaultsWhenAsked$", {{"Sample.FaultsWhenAsked", "Skipped"}}},
        {"fail, then exit 0", "^Sample\\.FaultsWhenAsked$", {{"Sample.FaultsWhenAsked", "Failed"}}},
        {"fail, then _exit 0 on the way out", "^Sample\\.FaultsWhenAsked$", {{"Sample.FaultsWhenAsked", "Failed"}}},
        {"fail, quoting a skip", "^Sample\\.FaultsWhenAsked$", {{"Sample.FaultsWhenAsked", "Failed"}}},
        {"suite set-up fails", "^SampleSuite\\.", {{"SampleSuite.RunsAfterItsSetUp", "Failed"}}},
        {"environment set-up fails", "^Sample\\.First$", {{"Sample.First", "Failed"}}},
        {"environment set-up skips", "^Sample\\.First$", {{"Sample.First", "Skipped"}}},
        {"fail after the test ended", "^Sample\\.FaultsWhenAsked$", {{"Sample.FaultsWhenAsked", "Failed"}}},
        {"fail, while every process ends with _exit 0 on its way out",
         "^Sample\\.FaultsWhenAsked$",
         {{"Sample.FaultsWhenAsked", "Failed"}}},
        {"ignore SIGCHLD, then exit 3 after passing",
         "^Sample\\.FaultsWhenAsked$",
         {{"Sample.FaultsWhenAsked", "Failed"}}},
    };
    for (const auto& [name, regex, expected] : cases) {
        SCOPED_TRACE(name);
        const samples::Finished run = underCtest(regex, {fault(name)});
        EXPECT_EQ(verdicts(run.output), expected) << run.output;
        EXPECT_EQ(run.status != 0, expected.begin()->second == "Failed") << run.output;
    }
}

// gtest's filter reads '-' and ':' as its own syntax, so a filter made of such a name selects another test, or none.
TEST(UnderCtest, FailsEveryTestOfAProgramWithANameThatAFilterCannotSelect) {
    const struct {
        std::string fault;
        std::string name;
        size_t tests;
    } cases[] = {
        {"a name with a dash", "SampleNames.With-Dash", 1},
        {"a name with a colon", "SampleNames.With:Colon", 1},
        {"one name twice", "SampleNames.Twice", 2},
    };
    for (const auto& [name, test, tests] : cases) {
        SCOPED_TRACE(name);
        const samples::Finished run = underCtest("^Sample(Names)?\\.", {fault(name)});
        const std::multimap<std::string, std::string> found = verdicts(run.output);
        EXPECT_EQ(found.count(test), tests) << run.output;
        EXPECT_EQ(found.count("Sample.First"), 1U) << run.output;
        for (const auto& [ran, verdict] : found) EXPECT_EQ(verdict, "Failed") << ran;
        EXPECT_NE(run.status, 0);
        EXPECT_THAT(run.output, HasSubstr("cannot select exactly: " + test)) << run.output;
    }
}

}  // namespace
