// The jump'n'run's fixed numbers: where the figure starts, how far it jumps and
// how fast the level scrolls, where the level ends and what a coin is worth. All
// coordinates are those of an 800 x 600 window at the window's top-left,
// whatever the window's size.
#pragma once

#include <cstdint>

#include "framework/Types.h"

namespace JumpRules {
// The figure's start line: it stands on the street at the level's left edge.
constexpr TovVector2i kFigureStart{0, 500};
// The run ends when the level picture's right edge reaches the window's.
constexpr int32_t kLevelEndX = 800;
// The shell's header with its back button: a mouse button held there never jumps.
constexpr int32_t kHeaderBottom = 80;
constexpr int32_t kPointsPerCoin = 50;
// The top of every jump, in pixels above the start line.
constexpr int32_t kJumpTop = 180;
// Each scroll tick moves the level and its coins this far to the left; the
// figure drifts one pixel to the right on every second tick.
constexpr int32_t kScrollStep = 2;

// Pixels a jump tick moves at the given height: 7 up to 69, 5 up to 124, 4 up to
// 164, 3 up to 179 (fast off the ground, slower towards the top). Below 0 and from
// 180 on the previous step is kept, so the turn at the top and the landing below
// the start line reuse the step before.
constexpr int32_t JumpStepFor(int32_t jumpHeight, int32_t previousStep) {
  if (jumpHeight < 0) return previousStep;
  if (jumpHeight <= 69) return 7;
  if (jumpHeight <= 124) return 5;
  if (jumpHeight <= 164) return 4;
  if (jumpHeight <= 179) return 3;
  return previousStep;
}
}  // namespace JumpRules
