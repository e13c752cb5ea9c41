#pragma once

// The look that the challenge screen and the cash popups share.

#include "engine/ui/TextField.h"
#include "uikit/Widgets.h"

inline constexpr float kChallengePanelWidth = 332;
/// A reward of this much, or less, counts as none.
inline constexpr float kNegligibleDollars = 0.0001f;

inline constexpr Color kChallengeBackdropColor{9, 9, 47, 255};
inline constexpr Color kChallengeTextColor{208, 219, 255, 255};
inline constexpr Color kChallengeNoteColor{114, 130, 189, 255};
inline constexpr Color kChallengeEmptyListColor{48, 71, 144, 255};
inline constexpr Color kCashAmountColor{7, 49, 24, 255};

// The wide buttons, which come with their size.
kv::Button* challengeButton(std::string_view title, Callback onTap);
kv::Button* cashButton(std::string_view title, Callback onTap);

/// Paragraphs that wrap to a panel.
engine::Label* rulesText(std::string_view text);

/// Adds the bar that highlights a title. Add it before the title, and then move it there with `highlightTitle`.
Sprite* addTitleBar(Node* parent);
void highlightTitle(Sprite* bar, const Node* title);

/// Adds the green card and the rules button to a popup's frame, and returns the card.
Sprite* addCashCard(Node* frame, Callback onRulesTap);

/// Adds a text field on its background, which is the field's parent and takes the placement.
engine::TextField* addInputBox(Node* parent, std::string_view placeholder, float fontSize, const Placement& placement);
