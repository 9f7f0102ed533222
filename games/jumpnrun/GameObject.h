// One collectible object of a jump'n'run play (a coin): its sprite, borrowing the
// level's picture strip of square animation frames, and its start position.
#pragma once

#include <cstdint>
#include <string>

#include "framework/TovSprite.h"
#include "framework/Types.h"

class TGameObject {
 public:
  // The level file's `type` text; stored, never interpreted: every object counts
  // as a coin when the figure touches it.
  std::string Kind;
  int32_t FrameCount = 0;
  // Picture width / FrameCount; frames are square, so the height is the same.
  int32_t FrameWidth = 0;
  int32_t FrameHeight = 0;
  TovSprite Sprite;
  // Top-left corner in level coordinates: where the sprite starts a run.
  TovVector2i Position{0, 0};
};
