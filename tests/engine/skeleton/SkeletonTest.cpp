/*
 * Loads a skeleton and its atlas from JSON, plays animations and looks for coloured parts where
 * the bones must have carried them. The fixture writes both files and counts completions. Most
 * tests build a display through show, play an animation, advance the stage and then read colours
 * or the count. The damage tests swap one piece of a file at a time, and the last test checks the
 * easing of a track by itself.
 */
#include <gmock/gmock.h>

#include "ScratchStage.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonFactory.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr Color kRed{255, 0, 0}, kBlue{0, 0, 255};
constexpr Vec2 kPlace{200, 400};

// The picture is white on the left and blue on the right.
constexpr const char* kAtlas = R"({"picture": "sheet.png", "pixelsPerUnit": 2, "regions": {
    "white": {"at": [0, 0], "size": [10, 10]},
    "blue": {"at": [10, 0], "size": [10, 10], "pivot": [0, 0]}}})";

// "like" takes over another entry and changes parts of it. "dim" is "turn" with the rotation
// removed by null and an opacity added, and "Star" is "Clock" with four tips.
constexpr const char* kSkeleton = R"({
    "Clock": {
        "bones": {
            "hub": {"scale": 2, "color": "#ff0000"},  // comments are allowed
            "tip": {"parent": "hub", "image": "white", "position": [0, 30]},
            "mark": {"image": "blue"}},
        "animations": {
            "turn": {"duration": 0.5, "playCount": 3, "bones": {"hub": {"rotation": [[0, 0], [0.5, 180]]}}},
            "dim": {"like": "turn", "bones": {"hub": {"rotation": null, "opacity": [[0, 0.5]]}}}}},
    "Star": {"like": "Clock", "bones": {"tip": {"copies": 4}}}})";

class SkeletonTest : public testing::Test {
protected:
    SkeletonTest() {
        // At 2 pixels per unit these 40 by 20 pixels make 20 by 10 units, so each region of 10 by
        // 10 units is 20 pixels wide and the blue one starts at column 20.
        Image sheet({40, 20}, kWhite);
        for (int y = 0; y < 20; ++y) std::fill_n(&sheet.at(20, y), 20, kBlue);
        sheet.savePng(stage.pathOf("sheet.png"));
        stage.write("a_tex.json", kAtlas);
        stage.write("a_ske.json", kSkeleton);
    }

    /// The factory is gone by the time that the display is used.
    ArmatureDisplay* show(std::string_view armature) {
        auto* display = stage.put(SkeletonFactory({{"a_ske.json", "a_tex.json"}}).buildDisplay(armature), kPlace);
        // A test that sets its own callback replaces this one, and `completions` then stays as it
        // is.
        display->onComplete([this] { ++completions; });
        return display;
    }

    Color colorAt(Vec2 offset) { return stage.colorAt(kPlace + offset); }

    ScratchStage stage;
    int completions = 0;
};

TEST_F(SkeletonTest, DrawsSlotsWhereTheirBonesAndPivotsPutThem) {
    ArmatureDisplay* clock = show("Clock");
    // The hub doubles what hangs on it: the tip sits at (0, 60) and covers 50 to 70 upwards and 10
    // to each side. Its white picture takes the hub's red.
    EXPECT_EQ(colorAt({8, 68}), kRed);
    // With pivot [0, 0] the picture hangs to the right of its bone and below it.
    EXPECT_EQ(colorAt({5, -5}), kBlue);
    EXPECT_EQ(colorAt({5, 5}), kBlack);

    clock->play("turn", 1);
    // Half of the 0.5 seconds gives 90 of the 180 degrees.
    stage.advance(0.25f);
    EXPECT_EQ(colorAt({60, 0}), kRed) << "a quarter turn clockwise";
    EXPECT_EQ(colorAt({0, 60}), kBlack);
    stage.advance(1);
    EXPECT_EQ(colorAt({0, -60}), kRed) << "the last pose is held";
}

TEST_F(SkeletonTest, CopiesSurroundTheParentAndOpacitiesMultiply) {
    ArmatureDisplay* star = show("Star");
    star->play("dim", 1);
    star->setOpacity(128);
    stage.advance(0.1f);
    // The hub's 0.5 and the display's 128 multiply to about 64. The mark does not hang on the hub,
    // so it has the display's opacity alone and shows 128.
    for (Vec2 ray : {Vec2{0, 60}, {60, 0}, {0, -60}, {-60, 0}}) EXPECT_NEAR(colorAt(ray).r, 64, 3);
    EXPECT_NEAR(colorAt({5, -5}).b, 128, 3);
}

TEST_F(SkeletonTest, CompletesOnceAfterItsLastPlay) {
    ArmatureDisplay* clock = show("Clock");
    // An animation must run and complete even when nothing of it is drawn.
    clock->setVisible(false);
    // One play of 0.5 seconds takes 30 frames. kStoredCount uses the file's playCount of 3, hence
    // 90.
    for (auto [playCount, frames] : {std::pair{1, 30}, {2, 60}, {ArmatureDisplay::kStoredCount, 90}}) {
        SCOPED_TRACE(playCount);
        completions = 0;
        clock->play("turn", playCount);
        stage.step(frames - 1);
        EXPECT_EQ(completions, 0);
        stage.step();
        EXPECT_EQ(completions, 1);
        stage.advance(2);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(SkeletonTest, ALoopStartsOverAndNeverCompletes) {
    show("Clock")->play("turn", ArmatureDisplay::kForever);
    // 20 whole plays and half of another, so the tip is again a quarter turn on.
    stage.advance(10.25f);
    EXPECT_EQ(colorAt({60, 0}), kRed);
    EXPECT_EQ(completions, 0);
}

TEST_F(SkeletonTest, TheCallbackMayReplaceItselfPlayAgainAndRemoveTheDisplay) {
    ArmatureDisplay* clock = show("Clock");
    std::vector<std::string> calls;
    clock->play("turn", 1);
    // Strings of 40 letters are too long for the usual in-place buffers, so they live on the heap.
    // Each callback reads its string after it has been replaced, which works only if the display
    // keeps a running callback alive.
    clock->onComplete([&, first = std::string(40, 'a')] {
        clock->play("dim", 1);
        clock->onComplete([&, second = std::string(40, 'b')] {
            clock->onComplete({});
            clock->removeFromParent();
            calls.push_back(second);
        });
        calls.push_back(first);
    });
    stage.advance(3);
    EXPECT_THAT(calls, ElementsAre(std::string(40, 'a'), std::string(40, 'b')));
    EXPECT_EQ(completions, 0);
}

TEST_F(SkeletonTest, UnknownNamesAreLoggedAndChangeNothing) {
    EXPECT_EQ(SkeletonFactory({{"a_ske.json", "a_tex.json"}}).buildDisplay("Sundial"), nullptr);
    ArmatureDisplay* clock = show("Clock");
    clock->play("turn", 1);
    // "turn" goes on undisturbed and completes at its usual time.
    clock->play("melt", 1);
    stage.advance(0.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(stage.takeErrors(), ElementsAre(HasSubstr("Sundial"), HasSubstr("melt")));
}

TEST_F(SkeletonTest, ADamagedFileLogsOneLineAndAddsNothing) {
    struct Damage {
        std::string file, sound, damaged;
    };
    // Each case breaks one rule. A bone is its own parent, "Star" is like itself, two keys share
    // time 0, or a region from 15 to 25 leaves a sheet 20 units wide. The 100,000 brackets test
    // the depth of nesting.
    const std::vector<Damage> cases{
        {"a_ske.json", "4}}}}", "4"},
        {"a_ske.json", R"("Star": {)", R"("Star": )" + std::string(100'000, '[')},
        {"a_ske.json", R"("parent": "hub")", R"("parent": "tip")"},
        {"a_ske.json", R"("image": "blue")", R"("image": "green")"},
        {"a_ske.json", R"("like": "Clock")", R"("like": "Star")"},
        {"a_ske.json", R"("scale")", R"("scael")"},
        {"a_ske.json", R"("scale": 2)", R"("scale": 1e300)"},
        {"a_ske.json", R"("copies": 4)", R"("copies": 9999)"},
        {"a_ske.json", R"("duration": 0.5)", R"("duration": 0)"},
        {"a_ske.json", "#ff0000", "#ff00zz"},
        {"a_ske.json", "[0.5, 180]", "[0, 180]"},
        {"a_ske.json", "[0.5, 180]", "[0.5]"},
        {"a_ske.json", "[0.5, 180]", R"([0.5, 180, "bouncy"])"},
        {"a_tex.json", "sheet.png", "lost.png"},
        {"a_tex.json", "[10, 0]", "[15, 0]"},
        {"a_tex.json", R"("pixelsPerUnit": 2)", R"("pixelsPerUnit": -2)"},
    };
    for (const auto& [file, sound, damaged] : cases) {
        SCOPED_TRACE(damaged.substr(0, 40));
        const std::string intact = file == "a_ske.json" ? kSkeleton : kAtlas;
        stage.write(file, std::string(intact).replace(intact.find(sound), sound.size(), damaged));
        SkeletonFactory factory;
        EXPECT_FALSE(factory.load("a_ske.json", "a_tex.json"));
        // "Clock" is intact in some cases, such as when "Star" is like itself, yet one fault keeps
        // the whole file out.
        EXPECT_EQ(factory.buildDisplay("Clock"), nullptr);
        EXPECT_THAT(stage.takeErrors(), ElementsAre(HasSubstr(file)));
        // Restored so that the next case has a single fault.
        stage.write(file, intact);
    }

    EXPECT_FALSE(SkeletonFactory().load("lost_ske.json", "a_tex.json"));
    EXPECT_THAT(stage.takeErrors(), ElementsAre(HasSubstr("lost_ske.json")));
}

TEST(SkeletonTrack, EasesBetweenKeysAndHoldsBeyondThem) {
    using enum skeleton::Ease;
    for (auto [ease, atAQuarter] :
         {std::pair{Linear, 25.f}, {In, 6.25f}, {Out, 57.8f}, {Smooth, 14.6f}, {Overshoot, 81.7f}, {Jump, 0.f}}) {
        // Time 2 is a quarter of the way from 1 to 5. Linear gives 25, and In gives 100 * 0.25 *
        // 0.25 = 6.25. The ease of the later key rules the stretch that leads to it, and Jump
        // holds the old value until that key.
        const skeleton::Track<float> track{{{1, 0, Linear}, {5, 100, ease}}};
        EXPECT_EQ(track.at(0, -1), 0);
        EXPECT_NEAR(track.at(2, -1), atAQuarter, 0.1);
        EXPECT_EQ(track.at(5, -1), 100);
    }
}

}  // namespace
