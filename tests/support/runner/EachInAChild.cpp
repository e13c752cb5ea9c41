#include "runner/EachInAChild.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <mutex>
#include <random>
#include <thread>

#include "process/ChildProcess.h"
#include "scratch/ScratchFolder.h"

namespace support {
namespace {

using Clock = std::chrono::steady_clock;
using Command = std::vector<std::string>;

/// What a child that ran one test left behind.
struct Outcome {
    std::string test;
    std::string output;
    int status = 0;
    Clock::duration time{};
};

/// A filter without wildcards or separators names one test at most.
bool asksForOneRunAtMost() {
    const std::string filter = GTEST_FLAG_GET(filter);
    return GTEST_FLAG_GET(list_tests) || (GTEST_FLAG_GET(repeat) == 1 && filter.find_first_of("*?:-") == filter.npos);
}

/// Flags given later win, so the child's own flags go after the program's.
Command with(Command command, std::initializer_list<std::string> flags) {
    command.insert(command.end(), flags);
    return command;
}

/// As gtest has it: a suite or test whose name, or a part of it after a slash, starts with "DISABLED_".
bool namesDisabled(const std::string& name) {
    return name.starts_with("DISABLED_") || name.find("/DISABLED_") != name.npos;
}

/// The full names of the tests that the filter selects, in their order of registration, as gtest itself lists them.
std::vector<std::string> selectedTests(const Command& command) {
    const ScratchFolder folder;
    const std::string list = folder.path() / "tests.json";
    run(with(command, {"--gtest_list_tests", "--gtest_output=json:" + list}));
    std::ifstream file(list);
    if (!file) return {};  // A program that shows its help instead writes no list.

    const nlohmann::json listed = nlohmann::json::parse(file);
    std::vector<std::string> tests;
    for (const nlohmann::json& suite : listed.at("testsuites")) {
        const std::string suiteName = suite.at("name");
        for (const nlohmann::json& test : suite.at("testsuite")) {
            const std::string name = test.at("name");
            if (GTEST_FLAG_GET(also_run_disabled_tests) || !(namesDisabled(suiteName) || namesDisabled(name))) {
                tests.push_back(suiteName + "." + name);
            }
        }
    }
    return tests;
}

Outcome runInAChild(const Command& command, const std::string& test) {
    const Clock::time_point start = Clock::now();
    ChildProcess child(with(command, {"--gtest_filter=" + test, "--gtest_repeat=1", "--gtest_shuffle=0"}));
    Outcome outcome{.test = test, .output = child.readToEnd()};
    outcome.status = child.wait();
    outcome.time = Clock::now() - start;
    return outcome;
}

std::string milliseconds(Clock::duration time) {
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(time).count()) + " ms";
}

/// A failing test's output comes whole, so that its failures and a sanitizer's report stay with its name.
void report(const Outcome& outcome) {
    if (outcome.status == 0) {
        std::cout << "[       OK ] " << outcome.test << " (" << milliseconds(outcome.time) << ")" << std::endl;
        return;
    }
    std::cout << outcome.output;
    if (!outcome.output.empty() && !outcome.output.ends_with('\n')) std::cout << '\n';
    std::cout << "[  FAILED  ] " << outcome.test << " (exit code " << outcome.status << ", "
              << milliseconds(outcome.time) << ")" << std::endl;
}

std::string count(size_t tests) {
    return std::to_string(tests) + (tests == 1 ? " test" : " tests");
}

unsigned childrenAtATime() {
    return std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U);
}

/// Runs the tests in this order, a few at a time, reports each as it ends, and gives those that failed.
std::vector<std::string> runInChildren(const Command& command, const std::vector<std::string>& tests) {
    std::mutex mutex;
    size_t next = 0;
    std::vector<std::string> failed;
    const auto work = [&] {
        for (;;) {
            std::unique_lock lock(mutex);
            if (next == tests.size()) return;
            const std::string& test = tests[next++];
            lock.unlock();
            const Outcome outcome = runInAChild(command, test);
            lock.lock();
            report(outcome);
            if (outcome.status != 0) failed.push_back(test);
        }
    };
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < childrenAtATime(); ++i) workers.emplace_back(work);
    workers.clear();
    return failed;
}

/// Prints the iteration's end in gtest's words; gives whether every test passed.
bool summarise(size_t tests, const std::vector<std::string>& failed, Clock::duration time) {
    std::cout << "[==========] " << count(tests) << " ran, each in a process of its own. (" << milliseconds(time)
              << " total)\n";
    std::cout << "[  PASSED  ] " << count(tests - failed.size()) << ".\n";
    if (failed.empty()) return true;
    std::cout << "[  FAILED  ] " << count(failed.size()) << ", listed below:\n";
    for (const std::string& test : failed) std::cout << "[  FAILED  ] " << test << "\n";
    std::cout << "\n " << failed.size() << " FAILED " << (failed.size() == 1 ? "TEST" : "TESTS") << std::endl;
    return false;
}

/// As gtest has it: seed 0 asks for one from the clock, seeds run from 1 to 99999, and each repetition takes the next.
class ShuffleSeed {
public:
    ShuffleSeed() {
        const auto flag = static_cast<unsigned>(GTEST_FLAG_GET(random_seed));
        const auto clock = static_cast<unsigned>(
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count());
        seed_ = static_cast<int>(((flag == 0 ? clock : flag) - 1U) % kLast) + 1;
    }

    int next() {
        const int seed = seed_;
        seed_ = seed_ == kLast ? 1 : seed_ + 1;
        return seed;
    }

private:
    static constexpr int kLast = 99999;
    int seed_ = 1;
};

/// Runs every selected test `--gtest_repeat` times, in an order shuffled afresh for each time when asked.
int runEachInAChild(const Command& command, const std::vector<std::string>& tests) {
    const int repeat = GTEST_FLAG_GET(repeat);
    ShuffleSeed seeds;
    bool passed = true;
    for (int iteration = 1; repeat < 0 || iteration <= repeat; ++iteration) {
        if (repeat != 1) std::cout << "\nRepeating all tests (iteration " << iteration << ") . . .\n\n";
        std::vector<std::string> order = tests;
        if (GTEST_FLAG_GET(shuffle)) {
            const int seed = seeds.next();
            std::cout << "Note: Randomizing tests' orders with a seed of " << seed << " .\n";
            std::shuffle(order.begin(), order.end(), std::mt19937(seed));
        }
        std::cout << "[==========] Running " << count(tests.size()) << ", each in a process of its own, "
                  << childrenAtATime() << " at a time." << std::endl;
        const Clock::time_point start = Clock::now();
        const std::vector<std::string> failed = runInChildren(command, order);
        passed = summarise(tests.size(), failed, Clock::now() - start) && passed;
    }
    return passed ? 0 : 1;
}

}  // namespace

int runSelectedTests(const Command& command) {
    if (asksForOneRunAtMost()) return RUN_ALL_TESTS();
    std::vector<std::string> tests;
    try {
        tests = selectedTests(command);
    } catch (const std::exception& error) {
        std::cerr << "cannot list the tests: " << error.what() << std::endl;
        return 1;
    }
    if (tests.empty() || (tests.size() == 1 && GTEST_FLAG_GET(repeat) == 1)) return RUN_ALL_TESTS();
    return runEachInAChild(command, tests);
}

}  // namespace support
