#include "runner/CtestList.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <stdexcept>
#include <vector>

namespace support {
namespace {

/// A bracket argument of CMake's that holds the text as it is: its closing bracket is one that the text neither holds
/// nor ends in the start of, and a line break that starts the text follows one more, which CMake drops.
std::string bracketed(std::string_view text) {
    const std::string closed = std::string(text) + "]";
    std::string equals = "=";
    while (closed.find("]" + equals + "]") != closed.npos) equals += "=";
    const bool startsWithALineBreak = text.starts_with('\n') || text.starts_with("\r\n");
    return "[" + equals + "[" + (startsWithALineBreak ? "\n" : "") + std::string(text) + "]" + equals + "]";
}

struct Listed {
    std::string shown;  // Its name under CTest.
    std::string fullName;
    bool disabled = false;
};

/// Every test of gtest's registry, in its order, whatever gtest's flags and shard select.
std::vector<Listed> everyTest() {
    const testing::UnitTest& program = *testing::UnitTest::GetInstance();
    std::vector<Listed> tests;
    for (int i = 0; i < program.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *program.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const char* name = suite.GetTestInfo(j)->name();
            tests.push_back({.shown = ctestName(suite.name(), name),
                             .fullName = std::string(suite.name()) + "." + name,
                             .disabled = namesDisabled(suite.name()) || namesDisabled(name)});
        }
    }
    return tests;
}

std::string listOf(const std::vector<Listed>& tests) {
    std::map<std::string, int> testsNamed;
    for (const Listed& test : tests) ++testsNamed[test.shown];
    std::string list = "# Written by the test program, which lists itself for CTest; see cmake/Targets.cmake.\n";
    for (const Listed& test : tests) {
        // A property reaches every test of the name, so one that another test shares stays enabled.
        const bool disabled = test.disabled && testsNamed[test.shown] == 1;
        list += "quorlix_listed_test(" + bracketed(test.shown) + " " + bracketed(test.fullName) +
                (disabled ? " DISABLED" : "") + ")\n";
    }
    return list;
}

}  // namespace

std::string ctestName(std::string_view suite, std::string_view name) {
    constexpr std::string_view kDisabled = "DISABLED_";
    if (suite.starts_with(kDisabled)) suite.remove_prefix(kDisabled.size());
    if (name.starts_with(kDisabled)) name.remove_prefix(kDisabled.size());
    return std::string(suite) + "." + std::string(name);
}

bool namesDisabled(std::string_view name) {
    return name.starts_with("DISABLED_") || name.find("/DISABLED_") != name.npos;
}

void writeCtestList(const std::filesystem::path& file) {
    const std::filesystem::path part = file.string() + "." + std::to_string(getpid()) + ".part";
    std::ofstream out(part, std::ios::binary);
    out << listOf(everyTest());
    out.close();
    if (!out) {
        std::filesystem::remove(part);
        throw std::runtime_error("cannot write the list of tests to " + part.string());
    }
    std::filesystem::rename(part, file);
}

}  // namespace support
