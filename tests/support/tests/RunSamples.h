#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace samples {

/// This program's samples run as a maintainer would run them: `env <variables> <this program> --gtest_filter=Sample.*
/// <flags>`, with no other variable that steers them, and none of gtest's own. A later filter in `flags` wins.
std::vector<std::string> command(const std::vector<std::string>& flags, const std::vector<std::string>& variables);

struct Finished {
    std::string output;
    int status = 0;
    pid_t pid = 0;
};

Finished run(const std::vector<std::string>& flags, const std::vector<std::string>& variables = {});

/// A second program on the runner, with no tests but one that a fault asks for (MoreSamples.cpp).
inline const std::string kMoreSamples = MORE_SAMPLES_PATH;
/// A program whose samples run on gtest's own main (OnGtestMain.cpp).
inline const std::string kSamplesOnGtestMain = SAMPLES_ON_GTEST_MAIN_PATH;

/// A scratch build of its own: this program's samples, then each of `programs` in a folder of its own, as a target
/// named after its file, registered by the project's own discovery. Each program starts with `variables` set, as
/// though it set them itself, at its listing and at each test.
struct Tree {
    std::vector<std::string> variables;
    std::vector<std::string> programs;
    /// Tests that a plain add_test registers, each passing: at the tree's top, which CTest reads before any folder, and
    /// in a folder after the programs'.
    std::vector<std::string> plainTestsFirst;
    std::vector<std::string> plainTestsLast;
};

/// This program's tests that `regex` selects, as CTest runs them in the tree, which it reads once for each of `shells`:
/// ctest started by a shell that exports these variables, and no other that steers the samples or gtest. Gives each.
std::vector<Finished> underCtest(const std::string& regex, const Tree& tree,
                                 const std::vector<std::vector<std::string>>& shells);

/// As above, read once by a shell that exports nothing of its own.
Finished underCtest(const std::string& regex, const std::vector<std::string>& variables,
                    const std::vector<std::string>& programs = {});

/// CTest's word for each test that it ran, by name: "Passed", "Failed", "Skipped", "Not Run (Disabled)" and the like.
std::multimap<std::string, std::string> verdicts(const std::string& ctestOutput);

/// The variable that makes Sample.FaultsWhenAsked do this fault.
std::string fault(const std::string& name);

size_t occurrences(const std::string& text, const std::string& part);

}  // namespace samples
