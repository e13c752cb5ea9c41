#pragma once

#include <chrono>

namespace support {

/// Runs the selected test, one at most, in this process, as under a debugger, and gives the program's exit code.
/// The program ends as the test's own result says: with 1 when the test failed, when the process exits from inside
/// the test, and when gtest reports a failure after the test ended. A test
/// that never started is named as skipped, and the report says so at its top (kNeverStarted). Unless a parent keeps the
/// time, a test that runs past `limit` is named and killed, with its whole process group when this process leads one.
int runInItself(std::chrono::seconds limit, bool timedByAParent);

}  // namespace support
