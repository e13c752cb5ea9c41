#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "RunSamples.h"

namespace {

using samples::fault, samples::underCtest, samples::verdicts;
using testing::HasSubstr;
using Verdicts = std::multimap<std::string, std::string>;

Verdicts samplesThatPass(const Verdicts& more = {}) {
    Verdicts all{{"Sample.First", "Passed"},
                 {"Sample.Second", "Passed"},
                 {"Sample.Third", "Passed"},
                 {"Sample.FaultsWhenAsked", "Passed"},
                 {"SampleSuite.RunsAfterItsSetUp", "Passed"}};
    for (const auto& [name, verdict] : more) {
        all.erase(name);
        all.emplace(name, verdict);
    }
    return all;
}

// CTest runs what each program listed when CTest read the tree: the list must hold every test that the program holds,
// by the bytes of its name, whatever gtest's variables said then, and a name must belong to one test of the tree. A
// program that cannot list itself, as one on gtest's own main, gets a test that fails and names it.
TEST(UnderCtest, RunsEveryTestOfEachProgramByItsOwnName) {
    const struct {
        std::string what;
        std::vector<std::string> variables;
        std::vector<std::string> programs;
        Verdicts verdicts;
        std::string said;
    } cases[] = {
        {"a filter in the shell", {"GTEST_FILTER=-Sample.Second"}, {}, samplesThatPass(), ""},
        {"a shard in the shell", {"GTEST_TOTAL_SHARDS=3", "GTEST_SHARD_INDEX=1"}, {}, samplesThatPass(), ""},
        {"a filter that leaves a suite without tests", {"GTEST_FILTER=-SampleSuite.*"}, {}, samplesThatPass(), ""},
        {"a program without tests", {}, {samples::kMoreSamples}, samplesThatPass(), ""},
        {"names beyond ASCII",
         {fault("names beyond ASCII")},
         {},
         samplesThatPass({{"Wörter.AcceptsCafé", "Passed"}, {"Maße/Wörter.Zeigt/Größe", "Passed"}}),
         ""},
        {"one name in two programs",
         {fault("fail, while another program disables a test of this name")},
         {samples::kMoreSamples},
         samplesThatPass({{"Sample.FaultsWhenAsked", "Failed"}, {"support_more_samples_NAMES_TAKEN", "Failed"}}),
         "CTest cannot tell apart: Sample.FaultsWhenAsked of samples and Sample.DISABLED_FaultsWhenAsked of "
         "support_more_samples (both are Sample.FaultsWhenAsked there); rename one"},
        {"a program on gtest's own main",
         {},
         {samples::kSamplesOnGtestMain},
         samplesThatPass({{"support_samples_on_gtest_main_NOT_LISTED", "Failed"}}),
         samples::kSamplesOnGtestMain + " did not list its tests"},
    };
    for (const auto& [what, variables, programs, expected, said] : cases) {
        SCOPED_TRACE(what);
        const samples::Finished run = underCtest("^Sample|Wörter|^support_", variables, programs);
        EXPECT_EQ(verdicts(run.output), expected) << run.output;
        const bool failed = std::ranges::any_of(expected, [](const auto& test) { return test.second == "Failed"; });
        EXPECT_EQ(run.status != 0, failed) << run.output;
        EXPECT_THAT(run.output, HasSubstr(said));
    }
}

}  // namespace
