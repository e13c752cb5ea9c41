/*
 * Draws a small particle system and reads the colours at the places where its particles must be by
 * the laws of motion. Each test writes the same plist into a scratch folder, with at most one
 * piece replaced, and loads it from there.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "ScratchStage.h"
#include "engine/particles/ParticleSystem.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Vec2 kPlace{100, 600};

// Two particles with a life of 2 seconds set out 1 second apart. The tests rely on that spacing
// and on the 0.4 second fade.
constexpr std::string_view kThrow = R"(<plist><dict>
    <key>texture</key><string>dot.png</string>
    <key>count</key><integer>2</integer>
    <key>prewarm</key><false/>
    <key>life</key><real>2</real>
    <key>size</key><array><real>12</real><real>16</real></array>
    <key>speedX</key><real>100</real>
    <key>gravity</key><real>200</real>
    <key>fade</key><real>0.4</real>
    <key>color</key><string>#ff0000</string>
    <key>otherColor</key><string>#ff0000</string>
</dict></plist>)";

class ParticleSystemTest : public testing::Test {
protected:
    ParticleSystemTest() { Image({8, 8}, kWhite).savePng(stage.pathOf("dot.png")); }

    ParticleSystem* create(std::string_view replaced = "", std::string_view by = "") {
        // Just the first occurrence is replaced, so "#ff0000" changes color and leaves otherColor.
        // A piece that does not occur makes replace throw.
        stage.write("throw.plist", std::string(kThrow).replace(kThrow.find(replaced), replaced.size(), by));
        return ParticleSystem::create("throw.plist");
    }

    /// The colour where a particle of this age is.
    Color colorAtAge(float age) { return stage.colorAt(kPlace + Vec2{100 * age, -100 * age * age}); }

    ScratchStage stage;
};

TEST_F(ParticleSystemTest, ParticlesSetOutInTurnFadeInFallAndAreBornAgain) {
    stage.put(create(), kPlace);
    stage.advance(0.2f);
    // Halfway through the fade, so about half of 255. The second particle has not set out yet, so
    // nothing is at age 1.2.
    EXPECT_NEAR(colorAtAge(0.2f).r, 128, 5);
    EXPECT_EQ(colorAtAge(1.2f), kBlack);
    // At 1.5 seconds the ages are 1.5 and 0.5, with nothing at 1 between them. A whole life later
    // the picture is the same, now with particles born again.
    for (float wait : {1.3f, 2.f}) {
        stage.advance(wait);
        EXPECT_EQ(colorAtAge(0.5f), kRed);
        EXPECT_EQ(colorAtAge(1), kBlack);
        EXPECT_EQ(colorAtAge(1.5f), kRed);
    }
}

TEST_F(ParticleSystemTest, APrewarmedSystemStartsInFullFlow) {
    stage.put(create("<false/>", "<true/>"), kPlace);
    // No time has passed, yet a particle of age 1 is already on its way.
    EXPECT_EQ(colorAtAge(1), kRed);
}

TEST_F(ParticleSystemTest, LeavesTheGamesRandomSequenceAlone) {
    std::srand(7);
    const int first = std::rand();
    std::srand(7);
    stage.put(create(), kPlace);
    stage.advance(5);
    // The same seed gives the same first number, unless the particles drew from std::rand in
    // between.
    EXPECT_EQ(std::rand(), first);
}

TEST_F(ParticleSystemTest, ADamagedFileGivesNullAndOneLine) {
    // Among these are a misspelt key, counts and a life out of range, and a size range that runs
    // backwards from 20 to 16.
    for (auto [sound, damaged] : {std::pair{"</dict>", ""},
                                  {"gravity", "gravy"},
                                  {"<integer>2", "<integer>2000000000"},
                                  {"<integer>2", "<integer>-1"},
                                  {"<real>2<", "<real>0<"},
                                  {"100", "nan"},
                                  {"100", "fast"},
                                  {"12", "20"},
                                  {"#ff0000", "red"},
                                  {"dot.png", ""}}) {
        SCOPED_TRACE(damaged);
        EXPECT_EQ(create(sound, damaged), nullptr);
        EXPECT_THAT(stage.takeErrors(), ElementsAre(HasSubstr("throw.plist")));
    }

    EXPECT_EQ(create("dot.png", "lost.png"), nullptr);
    EXPECT_EQ(ParticleSystem::create("lost.plist"), nullptr);
    EXPECT_THAT(stage.takeErrors(), ElementsAre(HasSubstr("lost.png"), HasSubstr("lost.plist")));
}

}  // namespace
