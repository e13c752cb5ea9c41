#include <gmock/gmock.h>

#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "stage/Stage.h"

using namespace engine;

namespace {

class LabelTest : public testing::Test, public support::Stage {
protected:
    Label* label(std::string_view text, float size = 20) {
        return put(Label::createWithSystemFont(text, {}, size), {187, 400});
    }

    /// The world rectangle around the pixels that are close to the colour.
    Rect extentOf(Color color) {
        const Image picture = snapshot();
        Vec2 low{1e6, 1e6}, high;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const Color pixel = picture.at(x, y);
                if (std::abs(pixel.r - color.r) + std::abs(pixel.g - color.g) + std::abs(pixel.b - color.b) > 150)
                    continue;
                const Vec2 point = director().convertToGL({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
                low = {std::min(low.x, point.x), std::min(low.y, point.y)};
                high = {std::max(high.x, point.x), std::max(high.y, point.y)};
            }
        }
        return {low, {high.x - low.x, high.y - low.y}};
    }
};

TEST_F(LabelTest, CapitalsFillTheMeasuredWidthAndStandInTheMiddle) {
    const Label* capitals = label("HEIGHTH", 40);
    const Rect ink = extentOf(kWhite);
    EXPECT_NEAR(ink.size.width, capitals->width(), 8);
    EXPECT_NEAR(ink.center().x, 187, 1.5);
    EXPECT_NEAR(ink.center().y, 401, 1.5);
    EXPECT_GT(label("A  ")->width(), label("A")->width());
    EXPECT_EQ(label("")->getContentSize(), Size{});
}

TEST_F(LabelTest, WrapsAtBlanksAndCutsAWordThatIsTooLong) {
    const float line = label("x")->height();
    const std::pair<std::string, int> kLines[] = {
        {"one", 1}, {"one\n\ntwo", 3}, {"alpha beta gamma", 2}, {"WWWWWWWWWWWW", 3}, {"ÄÄÄÄÄÄÄÄÄÄÄÄ", 2}};
    for (const auto& [text, lines] : kLines) {
        Label* wrapped = label(text);
        wrapped->setWrapWidth(100);
        wrapped->setLineSpacing(6);
        EXPECT_NEAR(wrapped->height(), lines * line + (lines - 1) * 6, 1e-3) << text;
    }
}

TEST_F(LabelTest, AlignsOutlinesAndUnderlines) {
    constexpr Color kRed{255, 0, 0};
    Label* text = label("H", 40);
    text->setWrapWidth(200);
    text->setAlignment(TextAlign::Right);
    const Rect plain = extentOf(kWhite);
    EXPECT_NEAR(plain.right(), 287, 5);

    text->enableOutline(kRed, 3);
    EXPECT_NEAR(extentOf(kRed).top(), plain.top() + 3, 1.1);
    text->enableUnderline();
    EXPECT_LT(extentOf(kWhite).bottom(), plain.bottom() - 4);
}

TEST_F(LabelTest, IsRasterisedOnlyWhenSeenChangedOrAtRestInANewScale) {
    Label* text = label("word");
    label("unseen")->setPosition({-500, 0});
    step(10);
    EXPECT_EQ(Label::getRasterisationCount(), 0u);

    text->runAction(spawn(scaleTo(0.5f, 0.6f), fadeTo(0.5f, 100), moveBy(2, {33, 7})));
    for (int frame = 0; frame < 60; ++frame) {
        text->setString("word");
        text->setTextColor({static_cast<std::uint8_t>(frame), 0, 0});
        draw();
        step();
    }
    EXPECT_EQ(Label::getRasterisationCount(), 2u);
}

TEST_F(LabelTest, SurvivesAnyTextAndReportsABadFont) {
    for (const std::string& text : {std::string("\xff\x80\x80 \xf0\x9f\x98\x80"), std::string(100'000, 'W')}) {
        label(text);
        label(text)->setWrapWidth(1);
    }
    draw();
    for (const char* font : {"absent.ttf", "absent.ttf", "words.list"})
        EXPECT_EQ(Label::createWithTTF("x", font, 12), nullptr);
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("absent.ttf"), testing::HasSubstr("words.list")));
}

}  // namespace
