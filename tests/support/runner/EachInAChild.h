#pragma once

#include <string>
#include <vector>

namespace support {

/// Runs the tests that gtest's flags select, after `testing::InitGoogleTest`, and gives the program's exit code.
/// A single test run happens in this process, as under CTest or a debugger. More runs each happen in a child, which is
/// `command` (this program as it was started) with an exact filter, a few at a time: a passing test gets a line, and
/// a failing one its whole output.
int runSelectedTests(const std::vector<std::string>& command);

}  // namespace support
