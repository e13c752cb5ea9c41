#pragma once

// One-line makers of the pieces that screens are built from. None of them answers null: a piece whose file is
// missing is logged and stays blank, and the screen still works.

#include <functional>
#include <string_view>

#include "engine/ui/LoadingBar.h"
#include "uikit/Button.h"
#include "uikit/Layout.h"

using Callback = std::function<void()>;

inline constexpr const char* kTitleFont = "NeoSans-Medium.otf";
inline constexpr const char* kNumberFont = "DIN-Bold.otf";
inline constexpr const char* kSystemFont = "/system/fonts/DroidSans-Bold.ttf";

Sprite* picture(std::string_view file);

engine::LoadingBar* progressBar(std::string_view file);

engine::Label* titleText(std::string_view text, float size, Color color = kWhite);
engine::Label* numberText(std::string_view text, float size, Color color = kWhite);
engine::Label* systemText(std::string_view text, float size, Color color = kWhite);
/// Centres the label's lines on one another.
engine::Label* centered(engine::Label* label);
/// Shows a text from outside, such as a name, on one line; one that is too wide is cut and ends in dots.
void setElided(engine::Label* label, std::string_view text, float maxWidth);

engine::Button* iconButton(std::string_view file, Callback onTap);
engine::Button* iconButton(std::string_view file, std::string_view pressedFile, Callback onTap);
/// A button that shows nothing.
engine::Button* touchArea(Callback onTap);

/// A kit button with a white title in the title font; without a file, the title alone.
kv::Button* textButton(std::string_view file, std::string_view title, float titleSize, Callback onTap);
/// An underlined title without a picture.
kv::Button* linkButton(std::string_view title, float titleSize, std::string_view font, Callback onTap);
