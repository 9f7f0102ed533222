// One collectible object of the jump'n'run's level (a coin): its picture strip of
// square animation frames and the start position it returns to at every run.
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
  // Top-left corner in level coordinates, restored at every Start.
  TovVector2i Position{0, 0};
};
