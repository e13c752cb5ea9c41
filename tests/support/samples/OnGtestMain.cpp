#include <gtest/gtest.h>

#include <cstdlib>

// Samples that gtest's own main runs, which knows nothing of CTest: it ends a skip with 0, and it cannot see that a
// test which exits with 0 has failed.

namespace {

TEST(Sample, SkipsOnGtestMain) {
    GTEST_SKIP() << "skipping as asked";
}

TEST(Sample, FailsOnGtestMainThenExitsWithZero) {
    ADD_FAILURE() << "failing as asked";
    std::exit(0);
}

}  // namespace
