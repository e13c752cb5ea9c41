#include "runner/EachInAChild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <stdexcept>
#include <thread>

#include "runner/Children.h"
#include "runner/CtestList.h"
#include "runner/InItself.h"
#include "runner/Report.h"

namespace support {
namespace {

using Command = std::vector<std::string>;

/// A filter without wildcards or separators names one test at most.
bool asksForOneRunAtMost() {
    const std::string filter = GTEST_FLAG_GET(filter);
    return GTEST_FLAG_GET(repeat) == 1 && filter.find_first_of("*?:-") == filter.npos;
}

std::string milliseconds(Clock::duration time) {
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(time).count()) + " ms";
}

std::string count(size_t tests) {
    return std::to_string(tests) + (tests == 1 ? " test" : " tests");
}

/// Named as it starts, and flushed, so that a hang shows which test it is.
void announce(const SelectedTest& test) {
    if (!GTEST_FLAG_GET(brief)) std::cout << "[ RUN      ] " << test.fullName() << std::endl;
}

/// A failing test's output comes whole, so that its failures and a sanitizer's report stay with its name.
void report(const SelectedTest& test, const Outcome& outcome) {
    const std::string time = milliseconds(outcome.time);
    if (outcome.verdict == Verdict::kFailed) {
        std::cout << outcome.output;
        if (!outcome.output.empty() && !outcome.output.ends_with('\n')) std::cout << '\n';
        std::cout << "[  FAILED  ] " << test.fullName() << " (" << outcome.why << ", " << time << ")" << std::endl;
    } else if (!GTEST_FLAG_GET(brief)) {
        const char* word = outcome.verdict == Verdict::kSkipped ? "[  SKIPPED ] " : "[       OK ] ";
        std::cout << word << test.fullName() << " (" << time << ")" << std::endl;
    }
}

unsigned childrenAtATime() {
    return std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U);
}

using Outcomes = std::vector<std::optional<Outcome>>;

/// Runs the tests in this order, a few at a time, and reports each as it ends. Gives what each came to, by its place
/// in `tests`; after a failure under --gtest_fail_fast, those not yet started have none.
Outcomes runInChildren(const ChildSetup& setup, const std::vector<SelectedTest>& tests,
                       const std::vector<size_t>& order) {
    std::mutex mutex;
    size_t next = 0;
    bool failed = false;
    Outcomes outcomes(tests.size());
    const auto work = [&] {
        std::unique_lock lock(mutex);
        while (next < order.size() && !(failed && GTEST_FLAG_GET(fail_fast))) {
            const size_t place = order[next++];
            announce(tests[place]);
            lock.unlock();
            Outcome outcome = runInAChild(setup, tests[place]);
            lock.lock();
            report(tests[place], outcome);
            failed = failed || outcome.verdict == Verdict::kFailed;
            outcomes[place] = std::move(outcome);
        }
    };
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < childrenAtATime(); ++i) workers.emplace_back(work);
    workers.clear();
    return outcomes;
}

std::vector<std::string> namesOf(const std::vector<SelectedTest>& tests, const Outcomes& outcomes, Verdict verdict) {
    std::vector<std::string> names;
    for (size_t i = 0; i < tests.size(); ++i) {
        if (outcomes[i] && outcomes[i]->verdict == verdict) names.push_back(tests[i].fullName());
    }
    return names;
}

void list(const char* word, const std::vector<std::string>& names) {
    if (names.empty()) return;
    std::cout << word << count(names.size()) << ", listed below:\n";
    for (const std::string& name : names) std::cout << word << name << "\n";
}

/// Prints the iteration's end in gtest's words; gives what it came to: failed unless every test that it selected
/// passed or was skipped, and skipped when every one was.
Verdict summarise(const std::vector<SelectedTest>& tests, const Outcomes& outcomes, Clock::duration time) {
    const size_t ran = std::ranges::count_if(outcomes, [](const auto& outcome) { return outcome.has_value(); });
    std::cout << "[==========] " << count(ran) << " ran, each in a process of its own. (" << milliseconds(time)
              << " total)\n";
    if (ran < tests.size())
        std::cout << "[==========] " << count(tests.size() - ran) << " not started after a failure.\n";
    std::cout << "[  PASSED  ] " << count(namesOf(tests, outcomes, Verdict::kPassed).size()) << ".\n";
    const std::vector<std::string> skipped = namesOf(tests, outcomes, Verdict::kSkipped);
    list("[  SKIPPED ] ", skipped);
    const std::vector<std::string> failed = namesOf(tests, outcomes, Verdict::kFailed);
    list("[  FAILED  ] ", failed);
    if (!failed.empty())
        std::cout << "\n " << failed.size() << " FAILED " << (failed.size() == 1 ? "TEST" : "TESTS") << "\n";
    std::cout << std::flush;
    if (!failed.empty() || ran < tests.size()) return Verdict::kFailed;
    return skipped.size() == tests.size() ? Verdict::kSkipped : Verdict::kPassed;
}

/// Gives whether it could write the report, if one was asked for.
bool writeReport(const std::optional<ReportFile>& file, const Outcomes& outcomes,
                 std::chrono::system_clock::time_point start, Clock::duration time) {
    if (!file) return true;
    std::vector<nlohmann::json> entries;
    for (const std::optional<Outcome>& outcome : outcomes) {
        if (outcome) entries.push_back(outcome->entry);
    }
    try {
        writeReport(*file, entries, start, time);
        return true;
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
        return false;
    }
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

/// The order of one iteration, shuffled afresh when asked.
std::vector<size_t> orderOf(size_t tests, ShuffleSeed& seeds) {
    std::vector<size_t> order(tests);
    for (size_t i = 0; i < tests; ++i) order[i] = i;
    if (GTEST_FLAG_GET(shuffle)) {
        const int seed = seeds.next();
        std::cout << "Note: Randomizing tests' orders with a seed of " << seed << " .\n";
        std::shuffle(order.begin(), order.end(), std::mt19937(seed));
    }
    return order;
}

void noteTheShard() {
    const char* shards = std::getenv("GTEST_TOTAL_SHARDS");
    const char* index = std::getenv("GTEST_SHARD_INDEX");
    if (shards && index) std::cout << "Note: This is test shard " << std::atoi(index) + 1 << " of " << shards << ".\n";
}

/// Runs every selected test `--gtest_repeat` times, each time reporting all that ran; stops at a failure under
/// --gtest_fail_fast. Ends with `skippedCode` when every test was skipped every time.
int runEachInAChild(const ChildSetup& setup, const std::vector<SelectedTest>& tests,
                    const std::optional<ReportFile>& reportFile, int skippedCode) {
    const int repeat = GTEST_FLAG_GET(repeat);
    ShuffleSeed seeds;
    bool passed = true;
    bool skipped = true;
    for (int iteration = 1; (repeat < 0 || iteration <= repeat) && (passed || !GTEST_FLAG_GET(fail_fast));
         ++iteration) {
        if (repeat != 1) std::cout << "\nRepeating all tests (iteration " << iteration << ") . . .\n\n";
        const std::vector<size_t> order = orderOf(tests.size(), seeds);
        noteTheShard();
        std::cout << "[==========] Running " << count(tests.size()) << ", each in a process of its own, "
                  << std::min<size_t>(childrenAtATime(), tests.size()) << " at a time." << std::endl;
        const auto startedAt = std::chrono::system_clock::now();
        const Clock::time_point start = Clock::now();
        const Outcomes outcomes = runInChildren(setup, tests, order);
        const Clock::duration time = Clock::now() - start;
        const Verdict verdict = summarise(tests, outcomes, time);
        passed = verdict != Verdict::kFailed && passed;
        skipped = verdict == Verdict::kSkipped && skipped;
        passed = writeReport(reportFile, outcomes, startedAt, time) && passed;
    }
    if (!passed) return 1;
    return skipped ? skippedCode : 0;
}

/// gtest's filter has no way to select these alone: ':' and '-' divide it, '*' and '?' match more than themselves,
/// and one name is the name of every test that has it. Nor can CTest tell apart two tests that it shows by one name.
/// Gives a line for each such test.
std::string testsThatCannotRunAlone() {
    const testing::UnitTest& program = *testing::UnitTest::GetInstance();
    std::map<std::string, std::string> byCtestName;  // The full name of the first test that CTest shows by each name.
    std::string refused;
    for (int i = 0; i < program.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *program.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const char* test = suite.GetTestInfo(j)->name();
            const std::string name = std::string(suite.name()) + "." + test;
            const auto [first, isFirst] = byCtestName.try_emplace(ctestName(suite.name(), test), name);
            const char* why = name.find_first_of("*?:-") != name.npos ? "it holds one of * ? : -"
                              : !isFirst && first->second == name     ? "another test has this name"
                                                                      : nullptr;
            if (why) {
                refused += "gtest's filter cannot select exactly: " + name + " (" + why + "); rename it\n";
            } else if (!isFirst) {
                refused += "CTest cannot tell apart: " + first->second + " and " + name + " (both are " + first->first +
                           " there); rename one\n";
            }
        }
    }
    return refused;
}

bool has(const Command& command, std::string_view flag) {
    return std::ranges::find(command, flag) != command.end();
}

/// The value of the last `--flag=value` of the command, if it has one.
std::optional<std::string> valueOf(const Command& command, std::string_view flag) {
    const auto given = std::ranges::find_if(command.rbegin(), command.rend(),
                                            [flag](const std::string& word) { return word.starts_with(flag); });
    if (given == command.rend()) return std::nullopt;
    return given->substr(flag.size());
}

int listForCtest(const std::string& file) {
    try {
        writeCtestList(file);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
        return 1;
    }
}

int runOrList(const Command& command) {
    if (const std::optional<std::string> file = valueOf(command, kListFlag)) return listForCtest(*file);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    const bool child = has(command, kChildFlag);
    const bool underCtest = !child && has(command, kCtestFlag);
    Command self = command;
    self.front() = "/proc/self/exe";  // Even if the file that it was started from has gone since.
    std::vector<SelectedTest> tests;
    ChildSetup setup;
    bool inItself = false;
    try {
        if (const std::string refused = testsThatCannotRunAlone(); !refused.empty()) throw std::runtime_error(refused);
        setup = childSetup(self);
        inItself = !underCtest && asksForOneRunAtMost();
        if (!inItself) {
            // CTest picks each test for itself, so gtest's shard has no say in it.
            tests = selectedTests(setup, !underCtest);
            if (underCtest && tests.empty())
                throw std::runtime_error("the filter selects no test: " + GTEST_FLAG_GET(filter));
            inItself = !underCtest && (tests.empty() || (tests.size() == 1 && GTEST_FLAG_GET(repeat) == 1));
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
        return 1;
    }
    if (inItself) return runInItself(setup.limit, child);
    const std::string program = std::filesystem::path(command.front()).filename();
    return runEachInAChild(setup, tests, requestedReport(GTEST_FLAG_GET(output), program),
                           underCtest ? kSkippedUnderCtest : 0);
}

}  // namespace

int runSelectedTests(const Command& command) {
    const int code = runOrList(command);
    if (code != 0) {  // Nothing that runs after main, as a destructor or an atexit handler, may turn this into a pass.
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}

}  // namespace support
