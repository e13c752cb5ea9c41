#include "runner/Children.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "process/ChildProcess.h"
#include "runner/CtestList.h"
#include "runner/Report.h"
#include "scratch/ScratchFolder.h"

namespace support {
namespace {

using Command = std::vector<std::string>;

// As the CTest preset has it, for a whole test program as for one test.
constexpr std::chrono::seconds kDefaultLimit{600};
// For the output of a killed group to end.
constexpr std::chrono::seconds kGrace{5};
// How often the runner looks whether a child whose output goes on has ended.
constexpr std::chrono::milliseconds kLook{100};

/// Flags given later win, so the child's own flags go after the program's.
Command with(Command command, std::initializer_list<std::string> flags) {
    command.insert(command.end(), flags);
    return command;
}

std::vector<std::string> environmentWithoutShards() {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text(*variable);
        if (!text.starts_with("GTEST_TOTAL_SHARDS=") && !text.starts_with("GTEST_SHARD_INDEX=")) {
            variables.emplace_back(text);
        }
    }
    return variables;
}

/// gtest's json writes each byte of a name above 0x7F as the character of that number, which a json reader gives back
/// as two bytes. This is the name as a reader gives it back.
std::string asGtestJsonGivesIt(std::string_view name) {
    std::string given;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            given += c;
        } else {
            given += static_cast<char>(0xC0 | byte >> 6);
            given += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return given;
}

using Names = std::pair<std::string, std::string>;  // A suite's and a test's.

/// The names of every test of this program, by the names that gtest's json gives them.
std::map<Names, Names> ownNames() {
    const testing::UnitTest& program = *testing::UnitTest::GetInstance();
    std::map<Names, Names> names;
    for (int i = 0; i < program.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *program.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const Names own{suite.name(), suite.GetTestInfo(j)->name()};
            names.emplace(own, own);  // As a json writer that keeps a name's bytes would give them.
            names.emplace(Names{asGtestJsonGivesIt(own.first), asGtestJsonGivesIt(own.second)}, own);
        }
    }
    return names;
}

/// The tests of gtest's json list, by their own names.
std::vector<SelectedTest> testsIn(const nlohmann::json& list) {
    const std::map<Names, Names> names = ownNames();
    std::vector<SelectedTest> tests;
    for (const nlohmann::json& suite : list.at("testsuites")) {
        for (const nlohmann::json& test : suite.at("testsuite")) {
            const auto own = names.find({suite.at("name"), test.at("name")});
            if (own == names.end())
                throw std::runtime_error("gtest lists a test that it does not hold: " + test.dump());
            const auto& [suiteName, name] = own->second;
            if (GTEST_FLAG_GET(also_run_disabled_tests) || !(namesDisabled(suiteName) || namesDisabled(name))) {
                nlohmann::json listed = test;
                listed["name"] = name;
                tests.push_back({.suite = suiteName, .name = name, .listed = listed});
            }
        }
    }
    return tests;
}

bool isNamed(const nlohmann::json& listed, const std::string& name) {
    return listed == name || listed == asGtestJsonGivesIt(name);
}

/// The child's entry for its test in the report that it wrote, by the test's own names, if it wrote one that holds its
/// test.
std::optional<nlohmann::json> entryIn(const std::filesystem::path& report, const SelectedTest& test) {
    std::ifstream file(report);
    const nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
    try {
        for (const nlohmann::json& suite : json.at("testsuites")) {
            if (!isNamed(suite.at("name"), test.suite)) continue;
            for (const nlohmann::json& entry : suite.at("testsuite")) {
                if (!isNamed(entry.at("name"), test.name)) continue;
                nlohmann::json found = entry;
                found["name"] = test.name;
                found["classname"] = test.suite;
                if (json.contains(kNeverStarted)) found["result"] = "SKIPPED";
                return found;
            }
        }
    } catch (const nlohmann::json::exception&) {  // None, or not a report.
    }
    return std::nullopt;
}

struct Ended {
    std::string output;
    int status = 0;
    /// Why its end could not be learnt, if it could not.
    std::string unseenEnd;
    bool inTime = true;
    /// Whether its output was still open after the child and its group had ended.
    bool outputHeld = false;
    std::chrono::system_clock::time_point start;
    Clock::duration time{};
};

Ended runToItsEnd(const ChildSetup& setup, const Command& command) {
    Ended ended{.start = std::chrono::system_clock::now()};
    const Clock::time_point start = Clock::now();
    const Clock::time_point deadline = start + setup.limit;
    ChildProcess child(command, {.environment = setup.environment, .ownGroup = true});
    // Until the output ends, or the child does while a process that it left holds the output.
    while (!child.outputEnded() && !child.endsBy(Clock::now()) && Clock::now() < deadline) {
        ended.output += child.readToEnd(std::min(deadline, Clock::now() + kLook));
    }
    ended.inTime = child.endsBy(deadline);
    // The group stays the child's own until wait(), so this reaches no stranger.
    child.signal(SIGKILL);
    ended.output += child.readToEnd(Clock::now() + kGrace);
    ended.outputHeld = !child.outputEnded();
    try {
        ended.status = child.wait();
    } catch (const std::system_error& error) {
        ended.unseenEnd = error.what();
    }
    ended.time = Clock::now() - start;
    return ended;
}

/// Why the child failed its test, if it did.
std::string whyItFailed(const Ended& ended, const std::optional<nlohmann::json>& entry, std::chrono::seconds limit) {
    const std::string code = "exit code " + std::to_string(ended.status);
    if (!ended.unseenEnd.empty()) return ended.unseenEnd;
    if (!ended.inTime) return "killed at the time limit of " + std::to_string(limit.count()) + " s";
    if (ended.outputHeld)
        return "its process ended, but one that it left outside its process group still holds its output";
    if (!entry || entry->value("status", "") != "RUN") return "ended without a result, " + code;
    if (entry->contains("failures")) return code;
    if (ended.status != 0) return code + " after its test ended";
    return "";
}

Outcome judge(const SelectedTest& test, Ended ended, const std::optional<nlohmann::json>& entry,
              std::chrono::seconds limit) {
    Outcome outcome{.why = whyItFailed(ended, entry, limit), .output = std::move(ended.output), .time = ended.time};
    outcome.entry = entry ? *entry : madeEntry(test, ended.start, ended.time);
    if (outcome.why.empty()) {
        outcome.verdict = entry->value("result", "") == "SKIPPED" ? Verdict::kSkipped : Verdict::kPassed;
    } else if (!outcome.entry.contains("failures")) {
        addFailure(outcome.entry, outcome.why, outcome.output);
    }
    return outcome;
}

}  // namespace

std::chrono::seconds testTimeLimit() {
    const char* value = std::getenv("QUORLIX_TEST_TIMEOUT");
    if (!value || !*value) return kDefaultLimit;
    const char* end = value + std::strlen(value);
    int seconds = 0;
    const auto [at, error] = std::from_chars(value, end, seconds);
    if (error != std::errc() || at != end || seconds <= 0) {
        throw std::invalid_argument("QUORLIX_TEST_TIMEOUT must be a whole number of seconds above 0, not \"" +
                                    std::string(value) + "\"");
    }
    return std::chrono::seconds(seconds);
}

ChildSetup childSetup(const Command& command) {
    return {.command = command, .environment = environmentWithoutShards(), .limit = testTimeLimit()};
}

std::vector<SelectedTest> selectedTests(const ChildSetup& setup, bool inTheShard) {
    const ScratchFolder folder;
    const std::filesystem::path list = folder.path() / "tests.json";
    ChildStart start;
    if (!inTheShard) start.environment = setup.environment;
    try {
        run(with(setup.command, {"--gtest_list_tests", "--gtest_output=json:" + list.string()}), start);
        std::ifstream file(list);
        if (!file) return {};  // A program that shows its help instead writes no list.
        return testsIn(nlohmann::json::parse(file));
    } catch (const std::exception& error) {
        throw std::runtime_error("cannot list the tests: " + std::string(error.what()));
    }
}

Outcome runInAChild(const ChildSetup& setup, const SelectedTest& test) {
    const ScratchFolder folder;
    const std::filesystem::path result = folder.path() / "result.json";
    Ended ended = runToItsEnd(
        setup, with(setup.command, {"--gtest_filter=" + test.fullName(), "--gtest_repeat=1", "--gtest_shuffle=0",
                                    "--gtest_output=json:" + result.string(), std::string(kChildFlag)}));
    return judge(test, std::move(ended), entryIn(result, test), setup.limit);
}

}  // namespace support
