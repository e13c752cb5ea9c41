/*
 * Launches the whole game against a simulated phone and server, and checks what the application
 * object does: its content scale, heartbeats, push token and failure to start. Apart from the
 * scale, which is computed directly, each test works through a Driver and its launch.
 */
#include <gmock/gmock.h>

#include "Classes/GameApplication.h"
#include "data/Config.h"
#include "data/User.h"
#include "driver/Driver.h"
#include "engine/io/FileUtils.h"

using namespace testing;
using support::Driver;

namespace {

TEST(GameApplication, ChoosesTheContentScaleByTheFramesHeight) {
    // The first pair fixes the type that the braced ones take. Both sides of each limit are tried:
    // 320 and 321, 768 and 769.
    for (const auto& [frame, resources] : {std::pair{320.f, 320.f}, {321, 768}, {768, 768}, {769, 1536}}) {
        EXPECT_FLOAT_EQ(GameApplication::contentScaleFor(frame), resources / 812) << frame;
    }
}

TEST(GameApplication, SendsAHeartbeatEveryHalfMinuteExceptInTheBackground) {
    Driver game;
    engine::Application& application = game.launch();
    EXPECT_THAT(game.host.events(), ElementsAre("app_open", "app_home"));
    game.reachHome();
    const auto heartbeatsIn = [&](float seconds) {
        // Forgetting first makes each count cover its own stretch of time.
        game.server.forgetRequests();
        game.advance(seconds);
        return game.server.requests("GET /heartbeat/" + User::getUser()->uid).size();
    };

    EXPECT_EQ(heartbeatsIn(60), 2u);
    application.applicationDidEnterBackground();
    EXPECT_EQ(heartbeatsIn(60), 0u);
    application.applicationWillEnterForeground();
    // One heartbeat, not three: those missed in the background are not made up for.
    EXPECT_EQ(heartbeatsIn(30), 1u);
}

TEST(GameApplication, PostsOnlyTheFirstPushToken) {
    Driver game;
    game.launch();
    for (const char* token : {"", "first", "second"}) game.host.sendPushToken(token);
    game.reachHome();

    const auto posts = game.server.requests("POST /appPushMessageCode");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_THAT(posts[0].ownBody(), HasSubstr("first"));
    EXPECT_EQ(Config::getConfig()->pushToken, "second");
}

TEST(GameApplication, EndsTheLaunchWhenADataFileIsMissing) {
    Driver game;
    const support::ScratchFolder nothing;
    engine::FileUtils::getInstance()->setResourceRoot(nothing.path());
    EXPECT_THAT([&] { game.launch(); }, ThrowsMessage<std::runtime_error>(HasSubstr("words.list")));
}

}  // namespace
