/*
 * Measures labels in two ways: by the size that they report, and by the ink that they leave in a
 * snapshot. The layout tests compare one label with another or with a known box, so few numbers
 * depend on the font itself. A counter of rasterisations shows when the costly work is done, and
 * the last tests feed in broken text and fonts.
 */
#include <gmock/gmock.h>

#include <span>

#include "ScratchStage.h"
#include "engine/action/Actions.h"
#include "engine/text/Label.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr Color kRed{255, 0, 0}, kBlue{0, 0, 255};
constexpr Vec2 kSpot{180, 400};

Label* labelOf(std::string_view text, float size = 20) {
    return Label::createWithSystemFont(text, {}, size);
}

class LabelTest : public testing::Test, public support::Stage {
protected:
    /// The world rectangle around the pixels of about this colour.
    Rect inkOf(Color color) {
        const Image picture = snapshot();
        // Starts inside out, so the first matching pixel sets all four edges. Without any match,
        // the size comes out negative.
        int left = picture.width(), right = 0, top = picture.height(), bottom = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const Color pixel = picture.at(x, y);
                // The limit of 150 over the three channels lets partly covered edge pixels count
                // as ink.
                if (std::abs(pixel.r - color.r) + std::abs(pixel.g - color.g) + std::abs(pixel.b - color.b) > 150)
                    continue;
                // Right and bottom are exclusive: a single pixel at x 5 gives 5 and 6, a width of
                // 1.
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = std::max(bottom, y + 1);
            }
        }
        // Picture rows count down from the top and the world counts up. In a picture 640 high, ink
        // that ends with row 119 has its lower edge at 640 - 120 = 520.
        return {{float(left), float(picture.height() - bottom)}, {float(right - left), float(bottom - top)}};
    }

    std::size_t rasterisationsIn(int frames) {
        // The counter is shared by all labels, so just the difference over these frames counts.
        const std::size_t before = Label::getRasterisationCount();
        for (int i = 0; i < frames; ++i) {
            step();
            draw();
        }
        return Label::getRasterisationCount() - before;
    }
};

TEST_F(LabelTest, ItsSizeFollowsItsText) {
    Label* label = labelOf("");
    EXPECT_EQ(label->getContentSize(), Size{});

    label->setString("code");
    const Size word = label->getContentSize();
    EXPECT_NEAR(word.height, 23.4, 0.1);
    label->setString("code   ");
    // Blanks at the end of a line count towards its width.
    EXPECT_GT(label->width(), word.width + 10);

    label->setString("code\nc");
    label->setLineSpacing(6);
    // The spacing goes between the lines, so two lines have it once.
    EXPECT_EQ(label->getContentSize(), (Size{word.width, 2 * word.height + 6}));
    label->setFontSize(40);
    EXPECT_FLOAT_EQ(label->width(), 2 * word.width);
}

TEST_F(LabelTest, WrapsAtBlanksAndBreaksLongWords) {
    // Room for four letters and a blank. Nine letters break into 4, 4 and 1, an empty line counts
    // as a line, and the two bytes of "é" count as one letter.
    const Size room = labelOf("mmmm ")->getContentSize();
    const std::pair<const char*, int> cases[] = {{"mmmm", 1},      {"mmm mmm mmm", 3}, {"i i i mmmm", 2},
                                                 {"mmmmmmmmm", 3}, {"m\n\nm", 3},      {"éééééééé", 2}};
    for (const auto& [text, lines] : cases) {
        Label* label = labelOf(text);
        label->setWrapWidth(room.width);
        EXPECT_EQ(label->width(), room.width);
        EXPECT_NEAR(label->height() / room.height, lines, 0.01) << text;
    }
}

TEST_F(LabelTest, CapitalsStandInTheMiddleAndLinesAreAligned) {
    Label* label = put(labelOf("HH", 40), kSpot);
    // The box now reaches from 80 to 280, and the ink must touch its left end, its middle or its
    // right end.
    label->setWrapWidth(200);
    EXPECT_NEAR(inkOf(kWhite).center().y, kSpot.y + 1, 1.5);
    EXPECT_NEAR(inkOf(kWhite).left(), kSpot.x - 100, 4);
    label->setAlignment(TextAlign::Center);
    EXPECT_NEAR(inkOf(kWhite).center().x, kSpot.x, 1.5);
    label->setAlignment(TextAlign::Right);
    EXPECT_NEAR(inkOf(kWhite).right(), kSpot.x + 100, 4);
}

TEST_F(LabelTest, OutlineAndUnderlineReachBeyondTheLetters) {
    Label* label = put(labelOf("HH", 40), kSpot);
    label->enableOutline(kBlue, 3);
    // A colour of its own lets inkOf tell the letters from their outline, which adds 3 on each
    // side.
    label->setTextColor(kRed);
    const Rect letters = inkOf(kRed);
    EXPECT_NEAR(inkOf(kBlue).size.width, letters.size.width + 6, 2);
    label->enableUnderline();
    EXPECT_LT(inkOf(kRed).bottom(), letters.bottom() - 4);
}

TEST_F(LabelTest, RasterisesOnlyWhatIsSeenAndHasChanged) {
    // Below the picture, so nothing needs to be rasterised until the label moves into view.
    Label* label = put(labelOf("word"), {180, -200});
    EXPECT_EQ(rasterisationsIn(2), 0);
    label->setPosition(kSpot);
    EXPECT_EQ(rasterisationsIn(6), 1);

    // The same text again, a colour and an opacity all leave the rasterised letters usable.
    label->setString("word");
    label->setTextColor(kRed);
    label->setOpacity(200);
    EXPECT_EQ(rasterisationsIn(6), 0);
    label->setString("other");
    EXPECT_EQ(rasterisationsIn(6), 1);

    label->runAction(scaleTo(0.5f, 1.4f));
    // The 40 frames outlast the 0.5 second action, so they include the moment when the scale
    // settles.
    EXPECT_EQ(rasterisationsIn(40), 1) << "once, when it has come to rest";
}

TEST_F(LabelTest, AScaledLabelIsAsCrispAsOneOfThatSize) {
    const auto solidPixelsOf = [&](float size, float scale) {
        scene().removeAllChildren();
        put(labelOf("planet", size), kSpot)->setScale(scale);
        const Image picture = snapshot();
        const std::span pixels(picture.data(), picture.width() * picture.height());
        // Counts fully covered pixels. A small raster blown up would have soft edges and fewer of
        // them.
        return static_cast<double>(std::ranges::count_if(pixels, [](Color pixel) { return pixel.r > 245; }));
    };
    const double exact = solidPixelsOf(30, 1);
    // Keeps the comparison from passing on an empty picture, where a tenth of nothing equals
    // nothing.
    ASSERT_GT(exact, 200);
    EXPECT_NEAR(solidPixelsOf(10, 3), exact, exact / 10);
}

TEST_F(LabelTest, StrangeTextsAreHarmless) {
    // Stray and cut-off UTF-8 bytes, a zero byte that needs the explicit length 3, and very long
    // texts. Nothing is expected of the picture: the test passes if every text is laid out and
    // drawn without a crash.
    const std::string texts[] = {"\xff\xc3",
                                 "\x80\x80\x80 \xf0\x9f",
                                 "語😀",
                                 std::string("a\0b", 3),
                                 "\n",
                                 "   ",
                                 std::string(100'000, 'W'),
                                 std::string(100'000, '\n') + "a"};
    for (const std::string& text : texts) {
        for (const float wrapWidth : {0.f, 300.f}) {
            scene().removeAllChildren();
            put(labelOf(text), kSpot)->setWrapWidth(wrapWidth);
            draw();
        }
    }
}

TEST(LabelFontTest, AMissingOrDamagedFontGivesNullAndOneLine) {
    ScratchStage stage;
    stage.write("damaged.ttf", "no font");
    for (const char* file : {"missing.ttf", "damaged.ttf"}) {
        EXPECT_EQ(Label::createWithTTF("a", file, 12), nullptr);
        // Another size of the same file fails too, but adds no second log line.
        EXPECT_EQ(Label::createWithTTF("b", file, 14), nullptr);
        EXPECT_THAT(stage.takeErrors(), ElementsAre(HasSubstr(file)));
    }
}

}  // namespace
