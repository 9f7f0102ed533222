// The base of the mini-games the shell hosts (quiz and memory). The shell builds
// a new game object when the player picks it, calls Draw then Update every frame
// the game screen shows it, and frees it in the first frame after the player left.
#pragma once

#include <cstdint>

#include "framework/TovObject.h"

class TBasicGame : public TovObject {
 public:
  // Sets the game up for play; games that need no extra set-up keep this empty.
  virtual void Initialize() {}
  virtual void Draw() = 0;
  virtual void Update() = 0;
  // Nothing moves without input right now (see THostedGame::Settled); by
  // default the game is drawn every frame.
  virtual bool Settled() const { return false; }
  // The game's end is on screen: nothing is left to play.
  virtual bool ShowsResult() const { return false; }

  // Size of the display window, 0 without one; games centre their panels on it.
  static int32_t ScreenWidth();
  static int32_t ScreenHeight();
};
