#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "runner/Outcome.h"

namespace support {

/// How this program starts a child of itself.
struct ChildSetup {
    /// This program, with the flags that it was given.
    std::vector<std::string> command;
    /// This process's environment, but for gtest's shard, which the program applies once for all of its children.
    std::vector<std::string> environment;
    std::chrono::seconds limit{};
};

/// What a child of the runner is started with, besides its filter: it runs its one test in itself, and leaves the time
/// limit to the runner.
inline constexpr std::string_view kChildFlag = "--quorlix_child";

/// What a child's report holds at its top when the test that it was to run never started, which gtest's report calls
/// completed.
inline constexpr std::string_view kNeverStarted = "quorlix_never_started";

/// QUORLIX_TEST_TIMEOUT, or 600 s as under CTest; throws when that is not a whole number of seconds.
std::chrono::seconds testTimeLimit();

/// Children of `command`, which is the running program itself with its flags. The limit comes from
/// QUORLIX_TEST_TIMEOUT; throws when that is not a whole number of seconds.
ChildSetup childSetup(const std::vector<std::string>& command);

/// The tests that gtest's flags select, and its shard unless `inTheShard` is false, in their order of registration, as
/// gtest itself lists them in a child of `setup`, and by the names that this program holds.
std::vector<SelectedTest> selectedTests(const ChildSetup& setup, bool inTheShard);

/// Runs one test in a child, which passes only when the result that it wrote says that its test ran and passed, and
/// it then exited with 0; a test that never started is skipped. When the child ends, what is left of its process group
/// is killed; a child that runs past the time limit is killed with its whole group. A child fails too when a process
/// that it left outside its group holds its output past a short grace, and when its end cannot be learnt.
Outcome runInAChild(const ChildSetup& setup, const SelectedTest& test);

}  // namespace support
