/*
 * Draws nodes on a stage and compares single pixels with colours worked out by hand. The fixture
 * is itself a stage: a test puts a node on it, changes the node, and each colorAt shows the state
 * at that moment. Points near an edge or a border between colours tell whether size, place and
 * order are right. The tests of broken pictures also check that a fault is logged once, however
 * often it is met.
 */
#include <gmock/gmock.h>

#include "engine/io/FileUtils.h"
#include "engine/render/Canvas.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layers.h"
#include "scratch/ScratchFolder.h"
#include "stage/Stage.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr Color kRed{255, 0, 0}, kBlue{0, 0, 255};

// Allows 6 per channel, for colours that have been blended or resampled. Alpha is not compared.
MATCHER_P(LooksLike, wanted, testing::PrintToString(wanted)) {
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) <= 6;
}

// Hands its command over in draw, so a test may change the command between two looks at the
// picture.
struct Painter : Node {
    CustomCommand command;
    void draw(Renderer& renderer, const Transform&) override { renderer.add(command); }
};

class DrawingTest : public testing::Test, public support::Stage {
protected:
    template <class T>
    T* putSquare(T* node) {
        // The tests count on a square around (100, 100) that reaches from 50 to 150 both ways.
        node->setContentSize({100, 100});
        return put(node, {100, 100});
    }

    static Sprite* redAboveBlue() {
        Image image({192, 192}, kBlue);
        // Rows run from the top, so the first 96 of 192 are the upper half.
        std::fill_n(image.data(), 192 * 96, kRed);
        Sprite* sprite = Sprite::create();
        sprite->setTexture(std::make_shared<Texture>(image));
        return sprite;
    }
};

TEST_F(DrawingTest, ASpriteHasItsNaturalSizeUntilItIsStretched) {
    Sprite* sprite = put(redAboveBlue(), {100, 100});
    EXPECT_NEAR(sprite->width(), 101.5, 1e-3);
    // Now it covers x 10 to 190 and y 90 to 110. The first two points lie 5 from its ends, and the
    // third is 5 above it.
    sprite->setContentSize({180, 20});
    EXPECT_EQ(colorAt({185, 105}), kRed);
    EXPECT_EQ(colorAt({15, 95}), kBlue);
    EXPECT_EQ(colorAt({100, 115}), kBlack);
}

TEST_F(DrawingTest, ASpriteTurnsClockwiseAndTakesATintOrTurnsGrey) {
    Sprite* sprite = putSquare(redAboveBlue());
    sprite->setRotation(90);
    // The red upper half has turned to the right.
    EXPECT_THAT(colorAt({130, 100}), LooksLike(kRed));
    sprite->setColor({128, 255, 255});
    EXPECT_THAT(colorAt({130, 100}), LooksLike(Color{128, 0, 0}));
    // The tint is taken back first, so that the grey comes from the full red.
    sprite->setColor(kWhite);
    sprite->setGrey(true);
    EXPECT_THAT(colorAt({130, 100}), LooksLike(Color{54, 54, 54}));
}

TEST_F(DrawingTest, AHugeSpriteShowsThePartThatIsOnScreen) {
    // The colours meet at y 400, and nearly all of the 20000 units lie off the screen.
    put(redAboveBlue(), {100, 400})->setContentSize({300, 20000});
    EXPECT_THAT(colorAt({100, 800}), LooksLike(kRed));
    EXPECT_THAT(colorAt({100, 10}), LooksLike(kBlue));
}

TEST_F(DrawingTest, OpacityIsNotInheritedAndClippingIs) {
    ColorLayer* parent = putSquare(ColorLayer::create(kRed));
    parent->setOpacity(128);
    // Its middle is the parent's lower left corner at (50, 50), so it covers 30 to 70. Of the two
    // points, (40, 40) is outside the parent and (60, 60) inside.
    ColorLayer* child = ColorLayer::create(kBlue);
    child->setContentSize({40, 40});
    parent->addChild(child);
    EXPECT_THAT(colorAt({100, 100}), LooksLike(Color{128, 0, 0}));
    EXPECT_EQ(colorAt({40, 40}), kBlue);
    parent->setClipsChildren(true);
    EXPECT_EQ(colorAt({40, 40}), kBlack);
    EXPECT_EQ(colorAt({60, 60}), kBlue);
}

TEST_F(DrawingTest, AGradientRunsFromTopToBottom) {
    putSquare(GradientLayer::create(kRed, kBlue));
    // One unit below the top edge the mix is 1% blue, within the tolerance.
    EXPECT_THAT(colorAt({100, 149}), LooksLike(kRed));
    EXPECT_THAT(colorAt({100, 100}), LooksLike(Color{128, 0, 128}));
}

TEST_F(DrawingTest, AWideLineAtAHigherDepthCoversWhatIsQueuedLater) {
    Painter* painter = put(make<Painter>());
    // The line reaches 5 to each side of the diagonal. (102, 98) is about 2.8 away from it and
    // (110, 90) about 14, so the second point stays red even when the line is on top.
    painter->command.execute = [](Canvas& canvas) { canvas.drawLine({60, 60}, {140, 140}, 10, kBlue); };
    putSquare(ColorLayer::create(kRed));
    EXPECT_EQ(colorAt({102, 98}), kRed);
    painter->command.globalDepth = 1;
    EXPECT_EQ(colorAt({102, 98}), kBlue);
    EXPECT_EQ(colorAt({110, 90}), kRed);
}

TEST_F(DrawingTest, AMissingOrDamagedPictureIsNullAndOneLogLine) {
    // Makes sure that the third failure below comes from the file's content and not from its
    // absence.
    ASSERT_TRUE(FileUtils::getInstance()->exists("words.list"));
    for (const char* file : {"absent.png", "absent.png", "words.list"}) EXPECT_EQ(Sprite::create(file), nullptr);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("absent.png"), HasSubstr("words.list")));
}

TEST_F(DrawingTest, APictureWhosePixelsWereReleasedCanBeDrawnAtANewSize) {
    const support::ScratchFolder folder;
    const std::string file = folder.path() / "large.png";
    ASSERT_TRUE(Image({400, 400}, kRed).savePng(file));
    Sprite* sprite = putSquare(Sprite::create(file));
    EXPECT_EQ(colorAt({100, 100}), kRed);

    // The file changes colour behind the sprite's back, so the colour tells whether it was read
    // again: red at the old size, blue once a new size needs the pixels.
    ASSERT_TRUE(Image({400, 400}, kBlue).savePng(file));
    for (int call = 0; call < 2; ++call) TextureCache::getInstance()->releaseIdlePixels();
    EXPECT_EQ(colorAt({100, 100}), kRed);
    sprite->setContentSize({80, 80});
    EXPECT_EQ(colorAt({100, 100}), kBlue);
}

TEST_F(DrawingTest, APngThatIsCutShortOrDamagedInsideIsLoggedOnce) {
    const support::ScratchFolder folder;
    const std::string cut = folder.path() / "cut.png", damaged = folder.path() / "damaged.png";
    std::string bytes = FileUtils::getInstance()->read("sapphire.png").value();
    FileUtils::getInstance()->write(cut, bytes.substr(0, bytes.size() / 2));
    // The cut copy is written first, since this changes `bytes` in place. The length stays the
    // same.
    FileUtils::getInstance()->write(damaged, bytes.replace(bytes.size() / 2, 40, 40, 'x'));

    EXPECT_EQ(Sprite::create(cut), nullptr);
    // Unlike the cut file, this one yields a sprite, and two frames with it add a single log line.
    putSquare(Sprite::create(damaged));
    for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(colorAt({100, 100}), kBlack);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("cut.png"), HasSubstr("damaged.png")));
}

TEST(Resampling, KeepsThinLinesAndDoesNotDarkenEdges) {
    Image line({9, 9});
    for (int y = 0; y < 9; ++y) line.at(3, y) = kRed;
    // Column 3 is one of the three columns merged into column 1, so alpha is 255 / 3 = 85. The
    // clear neighbours thin the red but do not darken it.
    EXPECT_EQ(line.resampled({3, 3}).at(1, 1), (Color{255, 0, 0, 85}));
}

TEST(Letterbox, CentresTheFrameAndDrawsNothingBesideIt) {
    support::Stage stage({600, 406});
    stage.put(ColorLayer::create(kRed))->setContentSize({5000, 5000});
    const Image picture = stage.snapshot();
    // The points lie 92 and 96 to either side of the middle at 300, so the frame's edge must fall
    // between them on both sides.
    for (const int x : {208, 392}) EXPECT_EQ(picture.at(x, 200), kRed);
    for (const int x : {204, 396}) EXPECT_EQ(picture.at(x, 200), kBlack);
}

}  // namespace
