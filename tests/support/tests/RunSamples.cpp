#include "RunSamples.h"

#include <filesystem>

#include "process/ChildProcess.h"

namespace samples {

std::vector<std::string> command(const std::vector<std::string>& flags, const std::vector<std::string>& variables) {
    std::vector<std::string> words{"env"};
    // Only the variables given steer the samples, whatever this program was run with.
    for (const char* steering : {"QUORLIX_SAMPLE_FAULT", "QUORLIX_SAMPLE_TRACE", "QUORLIX_TEST_TIMEOUT",
                                 "GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX"}) {
        words.insert(words.end(), {"-u", steering});
    }
    words.insert(words.end(), variables.begin(), variables.end());
    words.push_back(std::filesystem::read_symlink("/proc/self/exe"));
    words.push_back("--gtest_filter=Sample.*");
    words.insert(words.end(), flags.begin(), flags.end());
    return words;
}

Finished run(const std::vector<std::string>& flags, const std::vector<std::string>& variables) {
    support::ChildProcess child(command(flags, variables));
    Finished finished{.pid = child.pid()};
    finished.output = child.readToEnd();
    finished.status = child.wait();
    return finished;
}

std::string fault(const std::string& name) {
    return "QUORLIX_SAMPLE_FAULT=" + name;
}

size_t occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
    return count;
}

}  // namespace samples
