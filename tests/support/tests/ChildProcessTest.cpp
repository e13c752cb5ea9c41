#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

#include "process/ChildProcess.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// Another thread may open a pipe without close-on-exec, as the message bus does while a window opens. A child that held
// its end would keep the reader waiting for as long as the child runs.
TEST(ChildProcess, HoldsNoFileOfItsParentButItsOutput) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    struct stat shared {};
    fstat(ends[0], &shared);
    const std::string files = support::run({"ls", "-l", "/proc/self/fd"});
    close(ends[0]);
    close(ends[1]);
    EXPECT_THAT(files, HasSubstr("1 -> pipe:"));
    EXPECT_THAT(files, Not(HasSubstr("pipe:[" + std::to_string(shared.st_ino) + "]")));
}

// A test's output may be large, and binary.
TEST(ChildProcess, ReadsAWholeOutputOfAnyBytes) {
    EXPECT_EQ(support::run({"head", "-c", "10485760", "/dev/zero"}), std::string(10485760, '\0'));
}

TEST(ChildProcess, GivesTheRestAfterTheLinesThatWereRead) {
    support::ChildProcess child({"printf", "one\\ntwo\\nthree"});
    EXPECT_EQ(child.readLine(), "one");
    EXPECT_EQ(child.readLine(), "two");
    EXPECT_EQ(child.readToEnd(), "three");
    EXPECT_EQ(child.wait(), 0);
}

// A process that ignores SIGCHLD has its children reaped for it, and then cannot learn how one ended. That is no exit
// code of 0.
TEST(ChildProcess, FailsToWaitForAChildWhoseEndItCannotLearn) {
    const auto before = std::signal(SIGCHLD, SIG_IGN);
    support::ChildProcess child({"sh", "-c", "exit 3"});
    EXPECT_THROW(child.wait(), std::system_error);
    EXPECT_THROW(support::run({"true"}), std::system_error);
    std::signal(SIGCHLD, before);
}

}  // namespace
