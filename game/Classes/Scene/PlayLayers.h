#pragma once

/// The z orders of the play screen. The board's input lock covers all that lies below the board.
namespace play_z {

inline constexpr int kControls = 0;
inline constexpr int kKeyboardAfterGuide = 1;
inline constexpr int kDangerBelowBoard = 1;
inline constexpr int kFeedbackBelowBoard = 2;
inline constexpr int kGuideMask = 8;
inline constexpr int kMenu = 9;
inline constexpr int kBoard = 10;
inline constexpr int kDanger = 11;
inline constexpr int kMissionIntro = 11;
inline constexpr int kGuidedInputRow = 11;
inline constexpr int kGuidingKeyboard = 12;
inline constexpr int kFeedback = 12;
inline constexpr int kMissionBar = 12;
inline constexpr int kWandRipple = 13;
inline constexpr int kBubble = 20;

}  // namespace play_z
