#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RunSamples.h"

namespace {

using samples::fault;
using testing::HasSubstr;

// gtest may give a test's result from outside its body: a global environment's set-up may skip every test before it
// starts, and a failure may come after the test has ended, from an atexit handler. Run directly, in children or in the
// program itself.
TEST(EachInAChild, CallsATestWhatGtestSaysOutsideItsBody) {
    const struct {
        std::string fault;
        std::string filter;
        int status;
        std::string line;
    } cases[] = {
        {"environment set-up skips", "Sample.*", 0, "[  SKIPPED ] 4 tests, listed below:\n"},
        {"environment set-up skips", "Sample.First", 0, "[  SKIPPED ] Sample.First (it never started)"},
        {"fail after the test ended", "Sample.*", 1, "[  FAILED  ] Sample.FaultsWhenAsked (exit code 1 after its"},
        {"fail after the test ended", "Sample.FaultsWhenAsked", 1,
         "[  FAILED  ] Sample.FaultsWhenAsked (a failure after it ended)"},
    };
    for (const auto& [name, filter, status, line] : cases) {
        SCOPED_TRACE(name + ", " + filter);
        const samples::Finished run = samples::run({"--gtest_filter=" + filter}, {fault(name)});
        EXPECT_EQ(run.status, status) << run.output;
        EXPECT_THAT(run.output, HasSubstr(line)) << run.output;
    }
}

}  // namespace
