#pragma once

// The boxes along the top of the play screen, which the continue window shows again.

#include <string_view>

#include "engine/ui/LoadingBar.h"
#include "uikit/Engine.h"

namespace header {

inline constexpr float kHeight = 43;
/// From the screen's sides to the outer boxes.
inline constexpr float kMargin = 13;
inline constexpr Size kSmallBox{50, kHeight};
inline constexpr Size kWideBox{131, kHeight};

/// The y of the boxes' top edge.
float top();

/// Adds the small titled box at the right end, and gives the label of its number.
engine::Label* addCounterBox(Node* parent, std::string_view title, int value);

struct ScoreBox {
    engine::LoadingBar* levelBar = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Label* scoreLabel = nullptr;
};
ScoreBox addScoreBox(Node* parent, int level, int score);

/// Adds the box of the best score at the left end. `pictureWidth` is how much of it, from the right, is painted.
struct BestBox {
    Node* box = nullptr;
    engine::Label* bestScoreLabel = nullptr;
};
BestBox addBestBox(Node* parent, float pictureWidth);

std::string levelText(int level);

}  // namespace header
