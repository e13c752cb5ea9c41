#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// Samples for the runner's own tests, which run them through this program. Each takes the process for itself, as the
// game's tests do, so it passes only in a process of its own. QUORLIX_SAMPLE_FAULT makes one of them go wrong.

namespace {

bool processTaken = false;

bool faultIs(std::string_view name) {
    const char* fault = std::getenv("QUORLIX_SAMPLE_FAULT");
    return fault && fault == name;
}

/// Leaves the test's name in the file that QUORLIX_SAMPLE_TRACE names, so that a caller sees which tests really ran.
void takeTheProcess() {
    EXPECT_FALSE(std::exchange(processTaken, true)) << "another test ran in this process";
    std::cout << "in process " << getpid() << std::endl;
    if (const char* trace = std::getenv("QUORLIX_SAMPLE_TRACE")) {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        std::ofstream(trace, std::ios::app) << test.test_suite_name() << "." << test.name() << "\n";
    }
}

/// Starts a process that outlives the test, as a server that a test forgets to stop would, and names it in the output
/// and in the file that QUORLIX_SAMPLE_LEFT names.
void leave(std::initializer_list<const char*> command, bool holdingTheOutput) {
    const pid_t left = fork();
    if (left == 0) {
        if (!holdingTheOutput) {
            const int nowhere = open("/dev/null", O_WRONLY);
            dup2(nowhere, STDOUT_FILENO);
            dup2(nowhere, STDERR_FILENO);
        }
        std::vector<char*> words;
        for (const char* word : command) words.push_back(const_cast<char*>(word));
        words.push_back(nullptr);
        execvp(words[0], words.data());
        _exit(127);
    }
    std::cout << "leaving process " << left << " behind" << std::endl;
    if (const char* named = std::getenv("QUORLIX_SAMPLE_LEFT")) std::ofstream(named) << left << "\n";
}

/// Sleeps past any limit that a caller sets, while a process of its own holds this one's output.
void hang() {
    const pid_t holder = fork();
    if (holder == 0) {
        execlp("sleep", "sleep", "60", nullptr);
        _exit(127);
    }
    std::cout << "hanging, with process " << holder << " holding the output" << std::endl;
    std::this_thread::sleep_for(std::chrono::seconds(60));
}

/// Ends the process with 0 on its way out, after gtest has given its result, when armed.
struct ExitWithZeroOnTheWayOut {
    bool armed = false;
    ~ExitWithZeroOnTheWayOut() {
        if (armed) _exit(0);
    }
} exitWithZeroOnTheWayOut;

const std::map<std::string, std::function<void()>> kFaults = {
    {"abort", [] { std::abort(); }},
    {"abort, with bytes that are not UTF-8",
     [] {
         std::cout << "bad \xff\xfe bytes \xc3(" << std::endl;
         std::abort();
     }},
    {"fail", [] { ADD_FAILURE() << "failing as asked"; }},
    {"fail, quoting a skip", [] { ADD_FAILURE() << "failing as asked, after\n[  SKIPPED ] Sample.Second (1 ms)"; }},
    {"fail, then exit 0",
     [] {
         ADD_FAILURE() << "failing as asked";
         std::exit(0);
     }},
    {"fail, then _exit 0 on the way out",
     [] {
         ADD_FAILURE() << "failing as asked";
         exitWithZeroOnTheWayOut.armed = true;
     }},
    {"exit 3 after passing", [] { std::atexit([] { std::_Exit(3); }); }},
    {"ignore SIGCHLD, then exit 3 after passing", [] { std::atexit([] { std::_Exit(3); }); }},
    {"fail, while every process ends with _exit 0 on its way out", [] { ADD_FAILURE() << "failing as asked"; }},
    {"fail, while another program disables a test of this name", [] { ADD_FAILURE() << "failing as asked"; }},
    {"fail after the test ended", [] { std::atexit([] { ADD_FAILURE() << "failing after the test ended"; }); }},
    {"pass, with a forked child that exits",
     [] {
         std::fflush(nullptr);
         const pid_t child = fork();
         if (child == 0) std::exit(0);
         int status = -1;
         waitpid(child, &status, 0);
         EXPECT_EQ(status, 0) << "the forked child did not exit as it asked";
     }},
    {"skip", [] { GTEST_SKIP() << "skipping as asked"; }},
    {"hang", hang},
    {"leave a process",
     [] {
         leave({"sleep", "300"}, false);
     }},
    {"leave a process that holds the output",
     [] {
         leave({"setsid", "sleep", "300"}, true);
     }},
};

TEST(Sample, First) {
    takeTheProcess();
}

TEST(Sample, Second) {
    takeTheProcess();
}

TEST(Sample, Third) {
    takeTheProcess();
}

/// Does what QUORLIX_SAMPLE_FAULT names, one of the faults above; passes when it names none of them.
TEST(Sample, FaultsWhenAsked) {
    takeTheProcess();
    const char* fault = std::getenv("QUORLIX_SAMPLE_FAULT");
    if (fault && kFaults.contains(fault)) kFaults.at(fault)();
}

class SampleSuite : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (faultIs("suite set-up fails")) FAIL() << "the suite's set-up failing as asked";
    }
};

TEST_F(SampleSuite, RunsAfterItsSetUp) {
    takeTheProcess();
}

class FailingEnvironment : public testing::Environment {
    void SetUp() override { FAIL() << "the environment's set-up failing as asked"; }
};

class SkippingEnvironment : public testing::Environment {
    void SetUp() override { GTEST_SKIP() << "the environment's set-up skipping as asked"; }
};

class PassingSample : public testing::Test {
    void TestBody() override { takeTheProcess(); }
};

void registerSample(const char* suite, const char* name) {
    testing::RegisterTest(suite, name, nullptr, nullptr, __FILE__, __LINE__,
                          []() -> testing::Test* { return new PassingSample; });
}

/// The faults that must be in place before gtest starts: a global environment, names that gtest's filter cannot
/// select exactly, as a name generator or two files with one test name in anonymous namespaces would make them, names
/// that gtest disables, names beyond ASCII or that CMake would read as the end of a bracket argument, and what every
/// process of the program does from its start to its end.
const bool registered = [] {
    if (faultIs("environment set-up fails")) testing::AddGlobalTestEnvironment(new FailingEnvironment);
    if (faultIs("environment set-up skips")) testing::AddGlobalTestEnvironment(new SkippingEnvironment);
    if (faultIs("a name with a dash")) registerSample("SampleNames", "With-Dash");
    if (faultIs("a name with a colon")) registerSample("SampleNames", "With:Colon");
    if (faultIs("one name twice")) {
        registerSample("SampleNames", "Twice");
        registerSample("SampleNames", "Twice");
    }
    if (faultIs("a disabled twin")) {
        registerSample("SampleNames", "Twin");
        registerSample("DISABLED_SampleNames", "Twin");
    }
    if (faultIs("names that gtest disables")) {
        registerSample("DISABLED_SampleNames", "InTheSuite");
        registerSample("SampleNames", "DISABLED_InTheTest");
        registerSample("SampleNames/DISABLED_Instance", "AfterASlashInTheSuite");
        registerSample("SampleNames", "AfterASlash/DISABLED_InTheTest");
    }
    if (faultIs("names beyond ASCII")) {
        registerSample("Wörter", "AcceptsCafé");
        registerSample("Maße/Wörter", "Zeigt/Größe");
    }
    if (faultIs("names that end a bracket argument early")) {
        registerSample("SampleNames", "EndsIn]=");
        registerSample("SampleNames", "Has]=]AndEndsIn]==");
        registerSample("\nSampleNames", "AfterALineBreak");
    }
    if (faultIs("exit 3 on the way out of every process")) std::atexit([] { std::_Exit(3); });
    if (faultIs("ignore SIGCHLD, then exit 3 after passing")) std::signal(SIGCHLD, SIG_IGN);
    exitWithZeroOnTheWayOut.armed = faultIs("fail, while every process ends with _exit 0 on its way out");
    return true;
}();

}  // namespace
