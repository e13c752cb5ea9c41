/*
 * Plays the intro over the whole scene in steps of one second and checks that each step shows a
 * picture and that the player reports its start and its end.
 */
#include <gmock/gmock.h>

#include "BuiltFiles.h"
#include "engine/ui/VideoPlayer.h"
#include "stage/Stage.h"

using namespace engine;

namespace {

TEST(VideoTest, TheIntroPlaysToItsEndWithinFourSeconds) {
    support::Stage stage;
    std::vector<VideoPlayer::Event> events;
    VideoPlayer* player = stage.put(VideoPlayer::create(), stage.scene().middle());
    player->setContentSize(stage.scene().getContentSize());
    player->setFileName("open.mp4");
    player->setEventHandler([&](VideoPlayer::Event event) { events.push_back(event); });
    player->play();

    // The player decodes only what is drawn.
    for (int second = 0; second < 4; ++second) {
        stage.advance(1);
        EXPECT_TRUE(showsAnything(stage.snapshot()));
    }
    // The match is exact, so a further event or a missing end fails too.
    EXPECT_THAT(events, testing::ElementsAre(VideoPlayer::Event::Playing, VideoPlayer::Event::Completed));
}

}  // namespace
