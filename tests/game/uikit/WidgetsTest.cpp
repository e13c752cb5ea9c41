/*
 * Exercises the kit's widgets on a test stage: each is placed in the scene, then touched, resized
 * or faded, and the nodes or pixels it leaves are compared with worked-out geometry. `putSized`
 * centres a widget on `kSpot`, which is also where touches land, and animated effects are reached
 * by advancing the stage's time. The polar coordinate helpers are tested on their own, without a
 * stage.
 */
#include <gmock/gmock.h>

#include "engine/scene/Layers.h"
#include "stage/Stage.h"
#include "uikit/BadgeButton.h"
#include "uikit/Mask.h"
#include "uikit/MultiAdButton.h"
#include "uikit/ScaleSprite.h"
#include "uikit/Scissor.h"
#include "uikit/Switch.h"
#include "uikit/Widgets.h"
#include "uikit/coordinate.h"

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

constexpr Vec2 kSpot{200, 200};

class WidgetsTest : public testing::Test, public support::Stage {
protected:
    // Centres the node on `kSpot`: a size of 100 by 40 covers x from 150 to 250 and y from 180 to
    // 220.
    template <class T>
    T* putSized(T* node, Size size) {
        return place(node, &scene(), {.size = size, .anchor = kCenter, .at = kSpot});
    }

    // Lists the texture name of each sprite found on the stage, so an exact match also shows that
    // no other sprite is left.
    std::vector<std::string> pictures() const {
        std::vector<std::string> names;
        for (const Sprite* sprite : findAll<Sprite>()) names.push_back(sprite->getTexture()->getName());
        return names;
    }
};

TEST_F(WidgetsTest, AKitButtonsChildrenSpreadWhilePressedAndComeBack) {
    kv::Button* button = putSized(kv::Button::create(), {100, 40});
    Sprite* icon = place(picture("sapphire.png"), button, {.at = {10, 20}});

    director().touchBegan(kSpot);
    advance(0.05f);
    // Children move away from the button's centre by the factor 1.1: the icon is 40 left of the
    // middle at 50, so it goes to 50 - 44 = 6. Its y of 20 is the middle of the height.
    EXPECT_NEAR(icon->x(), 6, 1e-3);
    EXPECT_FLOAT_EQ(icon->getScale(), 1.1f);
    director().touchEnded(kSpot);
    step();

    // Pressed again in mid-release, and disabled in mid-press.
    director().touchBegan(kSpot);
    step();
    button->setEnabled(false);
    advance(0.1f);
    // The second press began while the icon was still on its way back. It has to return to its
    // first position, not to the one it had when that press began.
    EXPECT_EQ(icon->getPosition(), (Vec2{10, 20}));
    EXPECT_EQ(icon->getScale(), 1);
    EXPECT_TRUE(icon->isGrey());
}

TEST_F(WidgetsTest, AWidgetFadesAllThatItDrawsAndAMaskOnlyItsDimming) {
    kv::Button* button = putSized(kv::Button::create("button_bg_small_blue.png"), {100, 40});
    button->setTitleText("GO");
    place(picture("sapphire.png"), button);
    auto* bar = putSized(
        kv::ScaleSprite::create("sapphire.png", "section_bg.png", "sapphire.png", kv::ScaleSprite::Direction::Vertical),
        {40, 300});
    kv::Mask* mask = putSized(kv::Mask::create(kv::Mask::getDefaultBgColor()), {375, 812});
    Sprite* onTheMask = place(picture("sapphire.png"), mask);
    // Comes after the children are added, so the fade has to reach parts that already exist. 51 is
    // a fifth of 255.
    for (Node* widget : std::initializer_list<Node*>{button, bar, mask}) widget->setOpacity(51);

    std::vector<int> drawn;
    for (const Node* node : findAll<Node>([&](const Node& node) { return &node != onTheMask; })) {
        // Plain container nodes draw nothing themselves, so their opacity is not looked at.
        if (dynamic_cast<const Sprite*>(node) || dynamic_cast<const engine::Label*>(node) ||
            dynamic_cast<const engine::ColorLayer*>(node)) {
            drawn.push_back(node->getOpacity());
        }
    }
    // The button's icon, the bar's three slices, the title's text and background, and the mask's dimming.
    EXPECT_THAT(drawn, SizeIs(7));
    EXPECT_THAT(drawn, Each(51));
    EXPECT_EQ(onTheMask->getOpacity(), 255);
}

TEST_F(WidgetsTest, ABadgeChangesItsKindAndCanComeBack) {
    using enum BadgeButton::BadgeType;
    BadgeButton* button = putSized(BadgeButton::create("game_hammer.png", "game_hammer.png"), {44, 44});
    button->setBadgeType(Number, "3");
    button->setBadgeTitle("4");
    EXPECT_EQ(find<engine::Label>()->getString(), "4");
    // The badge is centred on the button's top right corner: 44 - 18 / 2 = 35 on both axes.
    EXPECT_EQ(find<Sprite>()->getBoundingBox(), (Rect{{35, 35}, {18, 18}}));

    button->setBadgeType(Plus);
    EXPECT_EQ(button->getBadgeType(), Plus);
    EXPECT_THAT(pictures(), ElementsAre("props_badge_plus.png"));
    // Changing the kind has to take the number's label away along with its picture.
    EXPECT_EQ(find<engine::Label>(), nullptr);
    button->setBadgeType(None);
    step();
    EXPECT_THAT(pictures(), ElementsAre());

    // The offset moves the centre from (44, 44) to (40, 44). With a size of 10 the box then starts
    // at (35, 39), so offset and size work together whichever is set first.
    button->setBadgeType(Ad);
    button->setBadgeOffset({-4, 0});
    button->setBadgeContentSize({10, 10});
    EXPECT_EQ(find<Sprite>()->getBoundingBox(), (Rect{{35, 39}, {10, 10}}));
}

TEST_F(WidgetsTest, AnAdButtonCentresItsIconAndTextUnlessItHasABadge) {
    MultiAdButton* single = putSized(MultiAdButton::create(1), {155, 75});
    single->setTitleText("TAKE");
    EXPECT_THAT(pictures(), ElementsAre("button_ad.png"));
    // The gap left of the icon equals the gap right of the text within the width of 155, so the
    // pair is centred as a whole.
    EXPECT_NEAR(find<Sprite>()->getBoundingBox().left(), 155 - find<engine::Label>()->getBoundingBox().right(), 1e-3);

    putSized(MultiAdButton::create(2), {155, 75});
    EXPECT_EQ(find<engine::Label>()->getString(), "x2");
    // With a badge the icon sits at the right instead, 155 - 147 = 8 from the edge.
    EXPECT_EQ(find<Sprite>()->getBoundingBox().right(), 147);
}

TEST_F(WidgetsTest, AKitLabelTakesItsFirstTextsSizeAndATtfFontKeepsItsSize) {
    kv::Label* label = kv::Label::create();
    label->setText("one");
    const Size first = label->getContentSize();
    // Neither the new size nor the new font may change the content size that the first text gave.
    label->setFontSize(30);
    label->setFontName(kTitleFont, kv::Label::LabelType::Ttf);
    // Ignored, because the font is now a TTF: the 30 set before the change stays.
    label->setFontSize(8);
    // Rules out that the sizes match merely because both are empty.
    EXPECT_GT(first.width, 0);
    EXPECT_EQ(label->getContentSize(), first);
    EXPECT_EQ(label->getLabelImpl()->getFontSize(), 30);
}

TEST_F(WidgetsTest, TheSlicesOfABarMeetAndItsCapsKeepTheirShape) {
    using enum kv::ScaleSprite::Direction;
    for (const auto direction : {Vertical, Horizontal}) {
        auto* bar = putSized(kv::ScaleSprite::create("sapphire.png", "section_bg.png", "", direction),
                             direction == Vertical ? Size{40, 300} : Size{300, 40});
        const auto slices = bar->childrenOfType<Sprite>();
        // The cap is the first child and the stretched middle the last, so this depends on the
        // order in which the bar adds its slices.
        const Rect cap = slices.front()->getBoundingBox(), middle = slices.back()->getBoundingBox();
        // The cap's height must be the one that its picture has at this width; only the middle may
        // be distorted.
        EXPECT_NEAR(cap.size.height, sizeForWidth(slices.front(), cap.size.width).height, 1e-3);
        // A vertical bar has this cap at the top with the middle reaching down to 0; a horizontal
        // one has it at the left with the middle reaching to 300.
        EXPECT_NEAR(direction == Vertical ? cap.bottom() - middle.top() : cap.right() - middle.left(), 0, 1e-3);
        EXPECT_NEAR(direction == Vertical ? middle.bottom() : 300 - middle.right(), 0, 1e-3);
    }
}

TEST_F(WidgetsTest, AScissorClipsItsChildrenAndNothingAfterThem) {
    // The clip area runs from 180 to 220 on both axes, so x = 215 is inside and x = 225 outside,
    // though the child is ten times as wide as the scissor.
    auto* scissor = putSized(make<kv::Scissor>(), {40, 40});
    place(engine::ColorLayer::create(kWhite), scissor, {.size = {400, 400}});
    // Drawn after the scissor and well outside its area, this layer would be missing if the
    // clipping stayed switched on.
    place(engine::ColorLayer::create(kWhite), &scene(), {.size = {20, 20}, .at = {20, 20}});
    EXPECT_EQ(colorAt({215, 215}), kWhite);
    EXPECT_EQ(colorAt({225, 215}), kBlack);
    EXPECT_EQ(colorAt({20, 20}), kWhite);
}

TEST_F(WidgetsTest, ASwitchReportsTapsButNotSetOn) {
    std::vector<bool> reported;
    auto* toggle = putSized(kv::Switch::create("icon_volume_off.png", "icon_volume_on.png"), {60, 60});
    toggle->switchDidTap([&](bool on) { reported.push_back(on); });
    tap(kSpot);
    EXPECT_THAT(pictures(), ElementsAre("icon_volume_on.png"));
    // Changes the state silently. The next tap therefore reports true again; a report from here
    // would put a false between the two trues.
    toggle->setOn(false);
    tap(kSpot);
    tap(kSpot);
    EXPECT_THAT(reported, ElementsAre(true, true, false));
}

TEST(Coordinate, AnglesRunCounterClockwiseThroughOneTurn) {
    // Angles are given in eighths of a turn, so 7 stands for 7π/4 and not -π/4. The centre itself
    // has no direction, and 6 fixes the angle that is returned for it.
    const std::pair<Cartesian, double> kEighths[] = {{{2, 0}, 0},  {{2, 2}, 1},  {{0, 2}, 2}, {{-2, 0}, 4},
                                                     {{0, -2}, 6}, {{2, -2}, 7}, {{0, 0}, 6}};
    for (const auto& [point, eighths] : kEighths) {
        // The input is measured from a corner with the centre at (4, 4), hence the + 4, while the
        // way back gives the point relative to the centre.
        const Polar polar = coordinate::polarFromCartesian(point.x + 4, point.y + 4, 4);
        EXPECT_NEAR(polar.angle, eighths * std::numbers::pi / 4, 1e-9);
        EXPECT_NEAR(coordinate::length(coordinate::cartesianFromPolar(polar, 4), point), 0, 1e-6);
    }
}

}  // namespace
