#pragma once

#include <string>
#include <vector>

namespace support {

/// Runs the tests that gtest's flags select, after `testing::InitGoogleTest`, and gives the program's exit code.
/// A single test run happens in this process, as under CTest or a debugger. More runs each happen in a child, which is
/// this program (`command` as it was started) with an exact filter, a few at a time: each test is named as it starts,
/// a passing or skipped one gets a line, and a failing one its whole output. A child passes only when its own result
/// says that its test ran and passed. The shard and `--gtest_output` apply to the children as a whole.
int runSelectedTests(const std::vector<std::string>& command);

}  // namespace support
