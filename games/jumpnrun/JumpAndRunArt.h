// The sprites of one play of the jump'n'run, at their places at the start of a
// run: each borrows its picture from the shared level (TJumpAndRunLevel) and has
// its own position, clip rectangle and visibility, which only this play moves.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/TovSprite.h"
#include "games/jumpnrun/GameObject.h"
#include "games/jumpnrun/JumpAndRunLevel.h"

struct TJumpAndRunArt {
  // `shownFrame`: the animation frame counter the coins show, or -1 for the
  // strips' first frames as loaded.
  TJumpAndRunArt(const TJumpAndRunLevel& level, int32_t shownFrame);
  TJumpAndRunArt(const TJumpAndRunArt&) = delete;
  TJumpAndRunArt& operator=(const TJumpAndRunArt&) = delete;

  // Every object shows the frame counter modulo its own frame count.
  void ShowFrame(int32_t frame);

  TovSprite Backdrop, Sign, CoinIcon;
  // Where the level picture's top-left corner is drawn: the run scrolls it left.
  TovVector2i LevelAt{0, 0};
  // The mascot collects coins and moves up and down when jumping; its shadow
  // stays on the ground.
  TovSprite Figure, Shadow;
  // The level's objects in file order, each at its start position and visible.
  std::vector<std::unique_ptr<TGameObject>> Objects;
};
