/*
 * Brings the application from launch to a home screen that is ready for taps, by waiting on what
 * the scene shows and tapping what a player would tap.
 */
#include "Classes/GameApplication.h"
#include "Classes/Node/Home/SubtitlesNode.h"
#include "Classes/Node/Reward/DailyRewardWindow.h"
#include "driver/Driver.h"
#include "engine/app/Lifecycle.h"
#include "engine/ui/VideoPlayer.h"
#include "uikit/Alert.h"

namespace support {

engine::Application& Driver::launch() {
    engine::Application& application = createApplication();
    if (!engine::lifecycle::launch(application)) fail("The launch failed");
    step();
    return application;
}

void Driver::reachHome() {
    constexpr float kEntranceSeconds = 0.5f;
    waitUntil([this] { return !find<engine::VideoPlayer>(); });
    while (find<SubtitlesNode>()) tapPicture("next_text.png");
    advance(kEntranceSeconds);
    // The guest button and the daily reward are both optional, so each is tapped only when it is
    // on screen.
    if (sees("PLAY AS GUEST")) tapText("PLAY AS GUEST");
    waitUntil([this] { return seesPicture("icon_start.png"); });
    advance(kEntranceSeconds);
    if (find<DailyRewardWindow>()) {
        tapPicture("daily_blue_box.png");
        waitForText("COLLECT");
        tapText("COLLECT");
    }
    // A mask or alert may outlast the last tap, and the caller's next taps should find neither.
    waitUntil([this] { return !find<kv::Mask>() && !find<kv::Alert>(); });
}

}  // namespace support
