/*
 * Launches the desktop platform on a scratch directory and checks it through the bridge and the
 * files that it leaves. The fixture's `launch` sets the platform up, `read` fetches a file from
 * the data directory, and `answerTo` turns a callback into a value to wait for. The data directory
 * does not exist until a launch or the test itself makes it.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <future>
#include <thread>

#include "bridge/Bridge.h"
#include "desktop/Platform.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "scratch/ScratchFolder.h"

using testing::HasSubstr;
using testing::MatchesRegex;
using zr::Bridge;
namespace fs = std::filesystem;

namespace {

class PlatformTest : public testing::Test {
protected:
    Bridge& launch(bool notch = false) {
        desktop::setUpPlatform({.dataDirectory = data, .notch = notch});
        return *Bridge::getInstance();
    }

    std::string read(const char* name) {
        return engine::FileUtils::getInstance()->read((data / name).string()).value();
    }

    /// Makes a request and waits for its successful answer, which must come on another thread.
    template <class Request>
    std::string answerTo(Request request) {
        // Shared, so that the callback can be copied and the promise lives until the last copy is
        // gone, even if the waiting thread has already moved on.
        const auto answer = std::make_shared<std::promise<std::string>>();
        request([answer, asker = std::this_thread::get_id()](bool ok, const std::string& text) {
            EXPECT_TRUE(ok);
            EXPECT_NE(std::this_thread::get_id(), asker);
            answer->set_value(text);
        });
        // There is no time limit: a callback that is kept but never called blocks the test here.
        return answer->get_future().get();
    }

    // Must stand before `data`, whose initialiser asks it for the path.
    support::ScratchFolder scratch;
    // The accent, the blank and the apostrophe make every test cover a path that is not plain
    // ASCII.
    const fs::path data = scratch.path() / "Zoë's data";
};

TEST_F(PlatformTest, AFirstLaunchMakesAPrivateDirectoryAndADeviceId) {
    // Set before the launch, so that the accented path has to work in a locale that knows only
    // ASCII.
    setenv("LC_ALL", "C", true);
    Bridge& bridge = launch(true);
    EXPECT_EQ(bridge.appName, "Quorlix");
    EXPECT_THAT(bridge.version, MatchesRegex("[0-9.]+"));
    EXPECT_TRUE(bridge.isFringeScreen());
    EXPECT_THAT(bridge.getUDID(), MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(read("device-id"), bridge.getUDID());

    // Nobody but the owner may enter the directory (0700) or read the files in it (0600).
    EXPECT_EQ(fs::status(data).permissions(), fs::perms::owner_all);
    for (const auto& file : fs::directory_iterator(data)) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    }
}

TEST_F(PlatformTest, ALaterLaunchKeepsTheDeviceId) {
    // It has the form of a generated id, 32 hexadecimal digits, so the launch has reason to keep
    // it.
    const std::string id(32, 'a');
    fs::create_directory(data);
    std::ofstream(data / "device-id") << id;
    Bridge& bridge = launch();
    EXPECT_EQ(bridge.getUDID(), id);
    EXPECT_FALSE(bridge.isFringeScreen());
}

TEST_F(PlatformTest, TheHostGrantsAdvertisementsSharesAndSignIns) {
    Bridge& bridge = launch();
    answerTo([&](auto done) {
        // The callbacks of the bridge differ in their parameters, so each is adapted to the pair
        // that `answerTo` expects.
        bridge.showAd(Bridge::AdMode::Rewarded, "", [done](bool ok, Bridge::AdReason) { done(ok, ""); });
    });
    answerTo([&](auto done) { bridge.shareText("text", "", [done](bool ok) { done(ok, ""); }); });

    const auto tokenOf = [&](Bridge::LoginWith with) -> std::string {
        const auto answer = nlohmann::json::parse(answerTo([&](auto done) { bridge.login(with, done); }));
        EXPECT_TRUE(answer.at("name").is_string() && answer.at("avatar").is_string());
        return answer.at("accessToken");
    };
    const std::string token = tokenOf(Bridge::LoginWith::Google);
    // Signing in again with the same provider must lead to the same token, and another provider to
    // a different one.
    EXPECT_EQ(tokenOf(Bridge::LoginWith::Google), token);
    EXPECT_NE(tokenOf(Bridge::LoginWith::Facebook), token);
    EXPECT_THAT(read("quorlix.log"), testing::Not(HasSubstr(token)));
}

TEST_F(PlatformTest, TheLogIsBoundedAndKeepsTheNewestLines) {
    Bridge& bridge = launch();
    // About 3.5 million bytes, while the two log files together may hold 2097152, so the oldest
    // lines have to go.
    for (int i = 0; i < 700; ++i) bridge.print(std::string(5000, 'x'));
    bridge.print("from the game 😀");
    // Joined at once, so that this line is asked for after the game's and the expected order is
    // fixed.
    std::thread([] { engine::logDebug("worker", "from the engine"); }).join();

    EXPECT_THAT(read("quorlix.log"), testing::EndsWith("from the game 😀\nworker: from the engine\n"));
    for (const char* name : {"quorlix.log", "quorlix.log.old"}) EXPECT_LE(read(name).size(), 1U << 20);
}

TEST_F(PlatformTest, AnUnusableDataDirectoryIsNamed) {
    // A plain file at the directory's path keeps the directory from being made.
    std::ofstream(data) << "a file is in the way";
    EXPECT_THAT([&] { launch(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(data.string())));
}

}  // namespace
