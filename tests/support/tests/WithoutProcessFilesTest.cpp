#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>

#include "RunSamples.h"
#include "process/ChildProcess.h"
#include "scratch/ScratchFolder.h"

// A kernel older than pidfd_open, or a sandbox that refuses it, must not change what a child's end looks like. The
// samples take up QUORLIX_SAMPLE_REFUSE_PROCESS_FILES, so that the runner among them meets such a kernel.

namespace {

using samples::fault;
using testing::HasSubstr;
using Clock = std::chrono::steady_clock;

int refuse(pid_t) {
    errno = ENOSYS;
    return -1;
}

const bool refusing = [] {
    if (std::getenv("QUORLIX_SAMPLE_REFUSE_PROCESS_FILES")) support::openProcessFilesWith(refuse);
    return true;
}();

class WithoutProcessFiles : public testing::Test {
protected:
    WithoutProcessFiles() : replaced(support::openProcessFilesWith(refuse)) {}
    ~WithoutProcessFiles() override { support::openProcessFilesWith(replaced); }

private:
    support::ProcessFileOpener replaced;
};

// The end is looked for another way, which leaves the child to wait() all the same.
TEST_F(WithoutProcessFiles, SeesWhetherAChildHasEnded) {
    support::ChildProcess running({"sleep", "30"});
    EXPECT_FALSE(running.endsBy(Clock::now() + std::chrono::milliseconds(300)));

    support::ChildProcess ending({"sh", "-c", "exit 3"});
    const Clock::time_point start = Clock::now();
    EXPECT_TRUE(ending.endsBy(start + std::chrono::seconds(60)));
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(30)) << "the end was seen only at the deadline";
    EXPECT_EQ(ending.wait(), 3);
}

// The runner looks for a child's end while its output is open, and at the time limit.
TEST(WithoutProcessFilesInTheRunner, GivesTheSameVerdicts) {
    const struct {
        std::string fault;
        std::string limit;
        std::string line;
        std::string passed;
    } cases[] = {
        {"none", "20", "[       OK ] Sample.FaultsWhenAsked (", "[  PASSED  ] 4 tests.\n"},
        {"hang", "3", "[  FAILED  ] Sample.FaultsWhenAsked (killed at the time limit of 3 s,",
         "[  PASSED  ] 3 tests.\n"},
        {"leave a process that holds the output", "20",
         "[  FAILED  ] Sample.FaultsWhenAsked (its process ended, but one that it left outside its process group still "
         "holds its output,",
         "[  PASSED  ] 3 tests.\n"},
    };
    for (const auto& [name, limit, line, passed] : cases) {
        SCOPED_TRACE(name);
        const support::ScratchFolder folder;
        const std::string left = (folder.path() / "left").string();
        const samples::Finished run =
            samples::run({}, {"QUORLIX_SAMPLE_REFUSE_PROCESS_FILES=1", fault(name), "QUORLIX_TEST_TIMEOUT=" + limit,
                              "QUORLIX_SAMPLE_LEFT=" + left});
        std::string apart;
        if (std::getline(std::ifstream(left), apart)) kill(std::stoi(apart), SIGKILL);
        EXPECT_EQ(run.status, name == "none" ? 0 : 1) << run.output;
        EXPECT_THAT(run.output, HasSubstr(line));
        EXPECT_THAT(run.output, HasSubstr(passed));
    }
}

}  // namespace
