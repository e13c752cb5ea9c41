#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

// A second program on the runner, for the runner's own tests. It has no tests but one that QUORLIX_SAMPLE_FAULT asks
// for: a disabled test that CTest would show by the name of a test in the other samples.

namespace {

class Disabled : public testing::Test {
    void TestBody() override {}
};

const bool registered = [] {
    const char* fault = std::getenv("QUORLIX_SAMPLE_FAULT");
    if (fault && std::string_view(fault) == "fail, while another program disables a test of this name") {
        testing::RegisterTest("Sample", "DISABLED_FaultsWhenAsked", nullptr, nullptr, __FILE__, __LINE__,
                              []() -> testing::Test* { return new Disabled; });
    }
    return true;
}();

}  // namespace
