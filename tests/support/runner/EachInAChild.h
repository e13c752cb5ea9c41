#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace support {

/// What CTest starts each test with, as `--gtest_filter=<its name> --quorlix_ctest`: even a single test then runs in a
/// child, as below, and a skipped one ends the program with kSkippedUnderCtest, which the discovery registers as the
/// tests' SKIP_RETURN_CODE (cmake/Targets.cmake).
inline constexpr std::string_view kCtestFlag = "--quorlix_ctest";
inline constexpr int kSkippedUnderCtest = 77;

/// Runs the tests that gtest's flags select, after `testing::InitGoogleTest`, and gives the program's exit code, or
/// lists every test for CTest when `command` holds kListFlag (see writeCtestList). The process ends here unless it
/// passed, so that nothing which runs after main turns a failure into a pass. A program that holds a test whose name
/// gtest's filter cannot select alone, or two tests that CTest shows by one name, refuses to run. A single test run
/// happens in this process, as under a debugger (see runInItself). More runs each happen in a child, which is this
/// program (`command` as it was started) with an exact filter, a few at a time: each test is named as it starts, a
/// passing or skipped one gets a line, and a failing one its whole output. A child passes only when its own result
/// says that its test ran and passed. The shard and `--gtest_output` apply to the children as a whole; under CTest,
/// which picks each test itself, the shard does not apply.
int runSelectedTests(const std::vector<std::string>& command);

}  // namespace support
