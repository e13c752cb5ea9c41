#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <string>

namespace support {

using Clock = std::chrono::steady_clock;

/// A test that gtest's flags select, by the names that the program holds.
struct SelectedTest {
    std::string suite;
    std::string name;
    /// Its entry in gtest's list: its name, file and line.
    nlohmann::json listed;

    std::string fullName() const { return suite + "." + name; }
};

enum class Verdict { kPassed, kSkipped, kFailed };

/// What a child that ran one test came to.
struct Outcome {
    Verdict verdict = Verdict::kFailed;
    /// Why it failed, in a few words.
    std::string why;
    std::string output;
    /// The test's entry in gtest's json report: the child's own, or one made for a child that left none.
    nlohmann::json entry;
    Clock::duration time{};
};

}  // namespace support
