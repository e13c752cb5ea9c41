#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "RunSamples.h"

namespace {

using samples::fault, samples::underCtest, samples::verdicts;
using testing::HasSubstr;

// gtest disables a test whose suite's name or own name, or a part of either after a slash, starts with DISABLED_.
TEST(UnderCtest, ShowsEveryTestThatGtestDisablesAsDisabled) {
    const samples::Finished run = underCtest("^Sample", {fault("names that gtest disables")});
    const std::multimap<std::string, std::string> expected{
        {"Sample.First", "Passed"},
        {"Sample.Second", "Passed"},
        {"Sample.Third", "Passed"},
        {"Sample.FaultsWhenAsked", "Passed"},
        {"SampleSuite.RunsAfterItsSetUp", "Passed"},
        {"SampleNames.InTheSuite", "Not Run (Disabled)"},
        {"SampleNames.InTheTest", "Not Run (Disabled)"},
        {"SampleNames/DISABLED_Instance.AfterASlashInTheSuite", "Not Run (Disabled)"},
        {"SampleNames.AfterASlash/DISABLED_InTheTest", "Not Run (Disabled)"},
    };
    EXPECT_EQ(verdicts(run.output), expected) << run.output;
    EXPECT_EQ(run.status, 0) << run.output;
}

// CTest shows a test without a DISABLED_ that starts its suite's name or its own, so a disabled test and its enabled
// twin would share one name there, and the mark that hides the one would hide the other too.
TEST(UnderCtest, FailsEveryTestOfAProgramWithADisabledTwin) {
    const samples::Finished run = underCtest("^Sample(Names)?\\.", {fault("a disabled twin")});
    const std::multimap<std::string, std::string> found = verdicts(run.output);
    EXPECT_EQ(found.count("SampleNames.Twin"), 2U) << run.output;
    EXPECT_EQ(found.count("Sample.First"), 1U) << run.output;
    for (const auto& [ran, verdict] : found) EXPECT_EQ(verdict, "Failed") << ran;
    EXPECT_NE(run.status, 0);
    EXPECT_THAT(
        run.output,
        HasSubstr("CTest cannot tell apart: SampleNames.Twin and DISABLED_SampleNames.Twin (both are SampleNames.Twin"))
        << run.output;
}

}  // namespace
