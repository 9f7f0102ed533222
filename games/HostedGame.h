// The one seam between the shell and every game. The shell creates a hosted game
// with its context (games/GameContext.h) when the player picks it in the games
// menu, runs one Frame per frame while the game screen shows it, and frees it in
// the first frame after the player left the game screen (a game that asked for
// the city map through its context stays alive while that map is shown). Games
// never change the screen; they ask through the context and answer these questions.
#pragma once

#include "framework/Types.h"

class THostedGame {
 public:
  virtual ~THostedGame() = default;

  // One frame of the game, drawing and input in the order its rules give.
  virtual void Frame() = 0;
  // The game paints the whole window itself, so the shell draws no background.
  virtual bool PaintsWholeWindow() const { return false; }
  // Of a game that paints the whole window: the part it covers with opaque
  // pixels every frame, which the shell need not clear first (empty: none).
  virtual TovRect OpaqueArea() const { return {0, 0, 0, 0}; }
  // Nothing in the game moves by itself right now (paused, waiting for the
  // player): with the same input its next frame draws what its last one drew.
  // A game that does not answer is drawn every frame.
  virtual bool Settled() const { return false; }
  // The game's end is on screen (its result panel, or a dead end such as the
  // quiz's last "Falsch"): nothing is left to play, and Return leaves the game.
  virtual bool ShowsResult() const { return false; }
};
