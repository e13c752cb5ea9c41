#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace samples {

/// This program's samples run as a maintainer would run them: `env <variables> <this program> --gtest_filter=Sample.*
/// <flags>`, with no other variable that steers them. A later filter in `flags` wins.
std::vector<std::string> command(const std::vector<std::string>& flags, const std::vector<std::string>& variables);

struct Finished {
    std::string output;
    int status = 0;
    pid_t pid = 0;
};

Finished run(const std::vector<std::string>& flags, const std::vector<std::string>& variables = {});

/// The variable that makes Sample.FaultsWhenAsked do this fault.
std::string fault(const std::string& name);

size_t occurrences(const std::string& text, const std::string& part);

}  // namespace samples
