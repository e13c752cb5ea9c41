#pragma once

/// The z orders inside the board.
namespace board_z {

inline constexpr int kFramesBelow = 0;
inline constexpr int kPropMask = 1;
inline constexpr int kDraggedTile = 1;
inline constexpr int kTile = 2;
inline constexpr int kTouches = 3;
inline constexpr int kEffect = 3;
inline constexpr int kFrames = 3;
inline constexpr int kGuideMask = 77;
inline constexpr int kGuidedTile = 80;
inline constexpr int kHighlight = 99;
inline constexpr int kInputLock = 100;
inline constexpr int kStar = 100;
inline constexpr int kGuideText = 100;
inline constexpr int kScore = 1000;

}  // namespace board_z

/// The board's width that its effects are drawn for.
inline constexpr float DesignedBoardNodeWidth = 340;
