/*
 * Runs the real programs as child processes and judges them by their log, output and exit status.
 * One test plays up to the home screen on a virtual display and then ends the game; the other
 * starts the launcher in ways that must fail.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "process/VirtualDisplay.h"
#include "scratch/ScratchFolder.h"

using namespace std::chrono_literals;
using namespace testing;
using support::ChildProcess, support::VirtualDisplay;
namespace fs = std::filesystem;

namespace {

// A file that does not exist yet reads as empty, so waiting may begin before the game has made its
// log.
std::string contentsOf(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// The game runs in real time here, and its log is all that can be seen of it.
bool awaitLogLine(
    const fs::path& data, const std::string& line, const std::function<void()>& meanwhile = [] {}) {
    const auto deadline = std::chrono::steady_clock::now() + 2min;
    // The added newline means that the text must end a log line, so a half-written one does not
    // count. The text need not be the whole line.
    while (contentsOf(data / "quorlix.log").find(line + '\n') == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Runs once a round, so a click given here is repeated about every 200 ms until the line
        // appears.
        meanwhile();
        std::this_thread::sleep_for(200ms);
    }
    return true;
}

TEST(Play, ReachesTheHomeScreenInARealWindowAndLeavesNothingRunning) {
    // Built beforehand, so that compiling does not eat into the two minutes of the first wait.
    support::run({QUORLIX_PLAY, "--build"});
    const VirtualDisplay display;
    const support::ScratchFolder scratch;
    const fs::path data = scratch.path() / "my data";
    // Lets SDL run without a sound device. The child inherits it, so it must be set before the
    // start.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    ChildProcess play({QUORLIX_PLAY, "--data", data, "--size=375x812"});
    ASSERT_TRUE(awaitLogLine(data, "event: app_open "));

    // Clicks on this spot turn the captions until the Google button appears there.
    const std::string window = VirtualDisplay::awaitWindow("Quorlix");
    // The window is 375 wide, so 187 is its middle.
    ASSERT_TRUE(awaitLogLine(data, " launch_google_login_click", [&] { VirtualDisplay::click(window, 187, 660); }));
    ASSERT_TRUE(awaitLogLine(data, "event: loading_config_end ")) << contentsOf(data / "quorlix.log");

    play.signal(SIGTERM);
    // The services share the output, so it ends only when they have ended too.
    EXPECT_THAT(play.readToEnd(), Not(ContainsRegex("quorlix:|Cannot|Exception")));
    // A status of 0 shows that the game handled the signal and left in order instead of being
    // killed by it.
    EXPECT_EQ(play.wait(), 0);
    EXPECT_TRUE(fs::exists(data / "services/accounts.db"));
}

TEST(Launcher, EndsWithOneLineWhenItCannotRun) {
    const support::ScratchFolder data;
    // The launcher inherits this environment, so the last case, whose options are valid, fails for
    // want of a display.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    for (const auto& [option, complaint] :
         {std::pair{"--bogus", "--bogus"}, {"--size=big", "WxH"}, {"--notch", "no display"}}) {
        ChildProcess launcher({QUORLIX_LAUNCHER, "--data", data.path(), option});
        EXPECT_THAT(launcher.readLine(), AllOf(StartsWith("quorlix: "), HasSubstr(complaint)));
        // Nothing may follow the complaint that was just read.
        EXPECT_EQ(launcher.readToEnd(), "");
        EXPECT_EQ(launcher.wait(), 1);
    }
}

}  // namespace
