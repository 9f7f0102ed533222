// The jump'n'run's figure, the city's pine-cone mascot, and its shadow. Both come
// from one player sheet: the figure from its left half, the shadow from its right
// half. The figure collects coins and moves up and down when jumping; the shadow
// stays on the ground.
#pragma once

#include <memory>

#include "framework/TovSprite.h"

class TPlayer {
 public:
  // The one player, created on first use and kept until the program ends.
  static TPlayer& Instance();

  // Frees both pictures: the sprites are empty again, as after construction.
  void Unload();

  std::unique_ptr<TovSprite> Figure = std::make_unique<TovSprite>();
  std::unique_ptr<TovSprite> Shadow = std::make_unique<TovSprite>();
};
