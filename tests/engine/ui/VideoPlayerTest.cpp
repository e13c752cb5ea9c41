/*
 * Plays short films made on the spot and checks the picture and the order of the player's events.
 * film or write puts a file in place, play starts it with a handler that records events, and the
 * tests then step time. The handler removes the player at Completed or Error, so the pointer from
 * play should not be relied on after that.
 */
#include <gmock/gmock.h>

#include "ScratchStage.h"
#include "engine/ui/VideoPlayer.h"
#include "process/ChildProcess.h"

using namespace engine;
using Event = VideoPlayer::Event;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class VideoPlayerTest : public testing::Test, protected ScratchStage {
protected:
    /// Half a second of red, then half a second of blue.
    void film(const std::string& name) {
        // With faststart the film's index sits at the front of the file, so the damage test can
        // overwrite the tail and still have a film that opens.
        support::run({"ffmpeg", "-nostdin", "-f", "lavfi", "-i",
                      "color=red:64x64:d=0.5[a];color=blue:64x64:d=0.5[b];[a][b]concat", "-c:v", "libx264", "-movflags",
                      "faststart", pathOf(name)});
    }

    /// Like the home screen, it gets rid of the player from inside the last event.
    VideoPlayer* play(const std::string& name) {
        VideoPlayer* player = put(VideoPlayer::create(), kPlace);
        player->setContentSize({101, 203});
        player->setFileName(name);
        player->setEventHandler([this, player](Event event) {
            // Recording comes first because stop raises Stopped from within this call; otherwise
            // Stopped would be listed before Completed.
            events.push_back(event);
            if (event == Event::Completed) player->stop();
            if (event == Event::Completed || event == Event::Error) player->removeFromParent();
        });
        player->play();
        return player;
    }

    static constexpr Vec2 kPlace{200, 400};
    std::vector<Event> events;
};

TEST_F(VideoPlayerTest, ShowsTheFrameThatIsDueAndCompletesOnTime) {
    film("clip.mp4");
    play("clip.mp4");
    advance(0.45f);
    // The player reaches 50.5 to each side of its centre, so 49 is just inside and 53 just
    // outside.
    EXPECT_GT(colorAt(kPlace + Vec2{49, 100}).r, 240);
    EXPECT_EQ(colorAt(kPlace + Vec2{53, 0}), kBlack);
    advance(0.1f);
    EXPECT_GT(colorAt(kPlace).b, 240);

    advance(0.4f);
    EXPECT_THAT(events, ElementsAre(Event::Playing));
    advance(0.2f);
    EXPECT_THAT(events, ElementsAre(Event::Playing, Event::Completed, Event::Stopped));
}

TEST_F(VideoPlayerTest, AnUnplayableFileRaisesTheErrorInTheNextFrame) {
    write("noise.mp4", "no video");
    for (const char* name : {"absent.mp4", "noise.mp4"}) {
        events.clear();
        play(name);
        // The error must not come from within play itself, where the caller has not finished with
        // the player yet.
        EXPECT_TRUE(events.empty());
        step(2);
        EXPECT_THAT(events, ElementsAre(Event::Error));
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(name)));
    }
}

TEST_F(VideoPlayerTest, DamagePartWayThroughRaisesTheError) {
    film("clip.mp4");
    std::string bytes = FileUtils::getInstance()->read("clip.mp4").value();
    std::fill(bytes.end() - 60, bytes.end(), '\xFF');
    write("clip.mp4", bytes);

    play("clip.mp4");
    for (int frame = 0; frame < 70; ++frame) {
        step();
        draw();
    }
    EXPECT_THAT(events, ElementsAre(Event::Playing, Event::Error));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("clip.mp4")));
}

}  // namespace
