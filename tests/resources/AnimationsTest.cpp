/*
 * Plays the built skeleton animations and particle effects on a test stage and judges them by
 * rendered pictures. Each row of `kPlayed` names an armature and animation with the scale and the
 * way it should end; the test checks that it moves, completes in time and leaves the right thing
 * on screen. `expectMovement` uses up 0.3 seconds of stage time, which the later timing allows
 * for. The files loaded must match the built folder exactly.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <set>

#include "BuiltFiles.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonFactory.h"
#include "stage/Stage.h"

using namespace engine;

namespace {

/// The game leaves a finished display where it is, so an effect has to clear up after itself.
enum class Ending { Vanishes, Stays, Loops };

// `file` is the common stem of the skeleton, texture data and picture files. `longest` is not read
// for an animation that loops, so those rows leave it out.
struct Played {
    std::string file, armature, animation;
    float scale;
    Ending ending;
    float longest = 0;  ///< Seconds that the game may be kept waiting.
};

using enum Ending;
// Each built animation needs a row here, as the test compares the files of this table with those
// in the folder. A file may appear in several rows, once for each animation that is played.
const std::vector<Played> kPlayed{
    {"xiaochu", "TileBoom", "TileBoom", 0.5f, Vanishes, 0.5f},
    {"teshuxiaochu", "TileBoomProp", "TileBoomProp", 0.5f, Vanishes, 0.5f},
    {"chuizi", "Hammer", "Hammer", 0.43f, Vanishes, 1},
    {"xingxingbaokai", "MagicWand", "MagicWand", 0.33f, Vanishes, 1},
    {"fangkuaibowen", "MagicWand", "MagicWand", 1.18f, Vanishes, 1},
    {"xuanwo", "Refresh", "Refresh", 1.8f, Vanishes, 1.65f},
    {"qiandao", "Armature", "qiandao1", 0.33f, Stays, 2},
    {"qiandao", "Armature", "qiandao2", 0.33f, Stays, 2},
    {"qiandao", "Armature", "qiandao3", 0.33f, Stays, 2},
    {"zuanshijiesuan_backup", "Armature", "ruchang", 1, Stays, 2},
    {"zuanshijiesuan_backup", "Armature", "daiji", 1, Loops},
    {"guangbian", "Guide", "Guide", 0.855f, Loops},
    {"shandian", "Green", "Green", 0.33f, Loops},
    {"shandian", "Pink", "Pink", 0.33f, Loops},
    {"shandian", "Purple", "Purple", 0.33f, Loops},
    {"shandian", "Yellow", "Yellow", 0.33f, Loops},
    {"PropBubble", "PropBubble", "PropBubble", 0.5f, Loops},
    {"home_ai", "Armature", "newAnimation", 0.33f, Loops},
    {"dollar", "dollar", "dollar", 0.33f, Loops},
    {"qiandaobiianguang", "Checkin", "Checkin", 0.64f, Loops},
};

class AnimationsTest : public testing::Test {
protected:
    void expectMovement() {
        // Lets the animation begin first, so that an empty opening frame does not count as showing
        // nothing.
        stage.advance(0.1f);
        const Image before = stage.snapshot();
        stage.advance(0.2f);
        const Image after = stage.snapshot();
        EXPECT_TRUE(showsAnything(before));
        // Compares all bytes of the two pictures, so one changed pixel is enough to count as
        // movement.
        EXPECT_NE(std::memcmp(before.data(), after.data(), before.pitch() * before.height()), 0) << "It stands still";
    }

    support::Stage stage;
    const Vec2 middle = stage.scene().middle();
};

TEST_F(AnimationsTest, EachMovesAndEndsAsTheGameExpects) {
    std::set<std::string> loaded;
    for (const Played& played : kPlayed) {
        SCOPED_TRACE(played.file + ": " + played.animation);
        // Built anew for each row, from that row's files alone.
        const SkeletonFactory factory({{played.file + "_ske.json", played.file + "_tex.json"}});
        loaded.insert({played.file + "_ske.json", played.file + "_tex.json", played.file + "_tex.png"});
        ArmatureDisplay* display = factory.buildDisplay(played.armature);
        ASSERT_NE(display, nullptr);
        int completions = 0;
        stage.put(display, middle)->setScale(played.scale);
        // Set before `play`, so that no completion can be missed.
        display->onComplete([&] { ++completions; });
        display->play(played.animation, ArmatureDisplay::kStoredCount);

        expectMovement();
        // 0.3 seconds have passed in `expectMovement`. With a `longest` of 0.5 this adds 0.2, so
        // the completion must have come by 0.5 in all. A loop gets 10 more seconds in which it
        // must not complete.
        stage.advance(played.ending == Loops ? 10 : played.longest - 0.3f);
        EXPECT_EQ(completions, played.ending == Loops ? 0 : 1);
        // After its completion a vanishing effect must have cleared the screen by itself, while
        // one that stays must still show something.
        EXPECT_EQ(showsAnything(stage.snapshot()), played.ending != Vanishes);
        // Clears the stage, since a display left behind would appear in the pictures of the next
        // row.
        display->removeFromParent();
    }
    // Fails in both directions: for a built file that no row loads, and for a loaded one that is
    // not in the folder. `loaded` is a set, so a file used by several rows counts once.
    EXPECT_THAT(builtFiles("animation"), testing::UnorderedElementsAreArray(loaded));
}

TEST_F(AnimationsTest, ParticlesKeepFlowing) {
    for (const char* file : {"ember.plist", "gold_fall.plist", "home.plist"}) {
        SCOPED_TRACE(file);
        ParticleSystem* particles = ParticleSystem::create(file);
        ASSERT_NE(particles, nullptr);
        stage.put(particles, middle);
        // After 30 seconds an emitter with a short, limited life would have run dry, so movement
        // after that shows a lasting flow.
        stage.advance(30);
        expectMovement();
        particles->removeFromParent();
    }
}

}  // namespace
