// The fixed rules of the memory game: where the board lies, how long a turn's two
// cards stay face up, and what a pair is worth. The ranks by time are in
// MemoryRank.h, the deal in MemoryDeal.h.
#pragma once

#include <cstdint>

#include "framework/Types.h"

// Board layout in window pixels, fixed whatever the window size: 80-pixel cards
// with 20-pixel gaps, so the board covers (20, 100) to (600, 580).
constexpr int32_t kBoardLeft = 20, kBoardTop = 100, kCardPitch = 100;
// Frames two turned cards stay face up: 0.75 s at the mini-games' 60 frames/s.
// The frame that takes the second card is the first of them.
constexpr uint8_t kRevealFrames = 45;
constexpr int32_t kPointsPerPair = 10;

// The top-left corner of the card in the given cell.
inline TovVector2i MemoryCardPosition(int32_t column, int32_t row) {
  return MakeVector2i(kBoardLeft + kCardPitch * column, kBoardTop + kCardPitch * row);
}
