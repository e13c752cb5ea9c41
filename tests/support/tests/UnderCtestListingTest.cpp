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
// by the bytes of its name, whatever gtest's variables or any shell said then, and a name must belong to one test of
// the tree, plain tests included. A program that cannot list itself, as one on gtest's own main, gets a test that fails
// and names it, at every read until it lists itself. Each row reads the tree once for each of `earlier`, then from a
// shell that exports nothing of its own.
TEST(UnderCtest, RunsEveryTestOfEachProgramByItsOwnName) {
    const struct {
        std::string what;
        samples::Tree tree;
        std::vector<std::vector<std::string>> earlier;
        Verdicts verdicts;
        std::string said;
    } cases[] = {
        {"a filter as the program starts", {.variables = {"GTEST_FILTER=-Sample.Second"}}, {}, samplesThatPass(), ""},
        {"a shard as the program starts",
         {.variables = {"GTEST_TOTAL_SHARDS=3", "GTEST_SHARD_INDEX=1"}},
         {},
         samplesThatPass(),
         ""},
        {"a filter that leaves a suite without tests",
         {.variables = {"GTEST_FILTER=-SampleSuite.*"}},
         {},
         samplesThatPass(),
         ""},
        {"a variable that a shell exported as it read the tree before",
         {},
         {{fault("names beyond ASCII")}},
         samplesThatPass(),
         ""},
        {"a program without tests", {.programs = {samples::kMoreSamples}}, {}, samplesThatPass(), ""},
        {"names beyond ASCII",
         {.variables = {fault("names beyond ASCII")}},
         {},
         samplesThatPass({{"Wörter.AcceptsCafé", "Passed"}, {"Maße/Wörter.Zeigt/Größe", "Passed"}}),
         ""},
        // The name that starts with a line break passes without a verdict that verdicts() can read.
        {"names that end a bracket argument early",
         {.variables = {fault("names that end a bracket argument early")}},
         {},
         samplesThatPass({{"SampleNames.EndsIn]=", "Passed"}, {"SampleNames.Has]=]AndEndsIn]==", "Passed"}}),
         ""},
        {"one name in two programs",
         {.variables = {fault("fail, while another program disables a test of this name")},
          .programs = {samples::kMoreSamples}},
         {},
         samplesThatPass({{"Sample.FaultsWhenAsked", "Failed"}, {"support_more_samples_NAMES_TAKEN", "Failed"}}),
         "CTest cannot tell apart: Sample.FaultsWhenAsked of samples and Sample.DISABLED_FaultsWhenAsked of "
         "support_more_samples (both are Sample.FaultsWhenAsked there); rename one"},
        {"a plain test that CTest reads first, with the name of a program's test",
         {.plainTestsFirst = {"Sample.Second"}},
         {},
         samplesThatPass({{"samples_NAMES_TAKEN", "Failed"}}),
         "CTest cannot tell apart: Sample.Second of add_test in CMakeLists.txt and Sample.Second of samples (both are "
         "Sample.Second there); rename one"},
        {"a plain test that CTest reads last, with the name of a disabled test",
         {.variables = {fault("names that gtest disables")}, .plainTestsLast = {"SampleNames.InTheTest"}},
         {},
         samplesThatPass({{"SampleNames.InTheTest", "Passed"},
                          {"samples_NAMES_TAKEN", "Failed"},
                          {"SampleNames.InTheSuite", "Not Run (Disabled)"},
                          {"SampleNames/DISABLED_Instance.AfterASlashInTheSuite", "Not Run (Disabled)"},
                          {"SampleNames.AfterASlash/DISABLED_InTheTest", "Not Run (Disabled)"}}),
         "CTest cannot tell apart: SampleNames.InTheTest of add_test in plain/CMakeLists.txt and "
         "SampleNames.DISABLED_InTheTest of samples (both are SampleNames.InTheTest there); rename one"},
        {"a program on gtest's own main",
         {.programs = {samples::kSamplesOnGtestMain}},
         {},
         samplesThatPass({{"support_samples_on_gtest_main_NOT_LISTED", "Failed"}}),
         "/support_samples_on_gtest_main did not list its tests"},
        {"a listing that wrote its list, then ended with 3, as CTest read the tree before",
         {.variables = {fault("exit 3 on the way out of every process")}},
         {{}},
         {{"samples_NOT_LISTED", "Failed"}},
         "/samples did not list its tests, ending with 3"},
    };
    for (const auto& [what, tree, earlier, expected, said] : cases) {
        SCOPED_TRACE(what);
        std::vector<std::vector<std::string>> shells = earlier;
        shells.emplace_back();
        const samples::Finished run = underCtest("^Sample|Wörter|^support_|^samples_|LineBreak", tree, shells).back();
        EXPECT_EQ(verdicts(run.output), expected) << run.output;
        const bool failed = std::ranges::any_of(expected, [](const auto& test) { return test.second == "Failed"; });
        EXPECT_EQ(run.status != 0, failed) << run.output;
        EXPECT_THAT(run.output, HasSubstr(said));
    }
}

}  // namespace
