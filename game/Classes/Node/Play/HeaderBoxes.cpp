/*
 * Builds the boxes at the top of a game screen from the same parts: a background, a bar or title,
 * and a number. They hang from the height that `top` gives, so they line up with each other. The
 * functions hand back the labels and bars, for callers to update as the game goes on.
 */
#include "Classes/Node/Play/HeaderBoxes.h"

#include "data/Player.h"
#include "uikit/Widgets.h"

namespace header {
namespace {

constexpr float kBarHeight = 18;
// The middle of the space below the bar, lowered by 2.
constexpr float kNumberY = (kHeight - kBarHeight) / 2 - 2;

engine::Label* addNumber(Node* box, int value, float x) {
    return place(titleText(std::to_string(value), 18, {255, 130, 93}), box, {.at = {x, kNumberY}});
}

// Takes its width from the box, so the box must have its size before this is called.
Sprite* addBar(Node* box, const char* file) {
    return place(picture(file), box,
                 {.size = {box->width(), kBarHeight}, .anchor = kTop, .at = {box->width() / 2, kHeight}});
}

engine::Label* addBarTitle(Node* bar, std::string_view title) {
    return place(titleText(title, 15), bar, {.at = bar->middle() - Vec2{0, 1}});
}

}  // namespace

float top() {
    // The larger gap keeps the boxes clear of the notch.
    return visibleRect().top() - (hasNotch() ? 40.f : 16.f);
}

std::string levelText(int level) {
    return "Level " + std::to_string(level);
}

// The number is returned so that the caller can change it; the title is fixed here.
engine::Label* addCounterBox(Node* parent, std::string_view title, int value) {
    Sprite* box = place(picture("move_bg.png"), parent,
                        {.size = kSmallBox, .anchor = kTopRight, .at = {visibleRect().right() - kMargin, top()}});
    addBarTitle(addBar(box, "move_top.png"), title);
    return addNumber(box, value, box->width() / 2);
}

ScoreBox addScoreBox(Node* parent, int level, int score) {
    Sprite* scoreBox = place(picture("header_menu_bg.png"), parent,
                             {.size = kWideBox, .anchor = kTopRight, .at = {visibleRect().right() - 76, top()}});
    Sprite* levelBarBackground = addBar(scoreBox, "progress_bar_bg.png");
    // No percentage is set here; the caller gets the bar to fill.
    engine::LoadingBar* levelBar = place(progressBar("progress_bar.png"), levelBarBackground);
    fillParent(levelBar);
    return {levelBar, addBarTitle(levelBarBackground, levelText(level)),
            addNumber(scoreBox, score, kWideBox.width / 2)};
}

BestBox addBestBox(Node* parent, float pictureWidth) {
    constexpr float kTextX = 84;
    // The box itself is an empty node of fixed width, with the picture aligned to its right edge.
    // A narrower picture therefore leaves the title and number where they are, because `kTextX` is
    // measured from the box.
    Node* bestBox = place(Node::create(), parent, {.size = kWideBox, .anchor = kTopLeft, .at = {kMargin, top()}});
    place(picture("header_menu_bg.png"), bestBox,
          {.size = {pictureWidth, kHeight}, .anchor = kRight, .at = kWideBox.at(kRight)});
    Node* bestTitleLabel = titleText("The best", 15, {190, 218, 255});
    place(bestTitleLabel, bestBox, {.at = {kTextX, 32}});
    // The best score is read once, so a later record shows only if the caller updates the returned
    // label.
    return {bestBox, addNumber(bestBox, Player::getPlayer()->bestScore, kTextX)};
}

}  // namespace header
