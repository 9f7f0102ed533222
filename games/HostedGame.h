// The one seam between the shell and every game. The shell creates a hosted game
// when the player picks it in the games menu, runs one Frame per frame while the
// game screen shows it, and frees it in the first frame after the player left the
// game screen (a game that offers the look at the city map stays alive while that
// map is shown). Games never change the screen; they only answer these questions.
#pragma once

#include <functional>

#include "framework/Types.h"

class THostedGame {
 public:
  virtual ~THostedGame() = default;

  // One frame of the game in the order its rules give. `between` is the shell's
  // own step inside the frame (the map-look button), run after the game has drawn
  // and before it handles its input; a game that updates before drawing runs it
  // after both.
  virtual void Frame(const std::function<void()>& between) = 0;
  // The game paints the whole window itself, so the shell draws no background.
  virtual bool PaintsWholeWindow() const { return false; }
  // Of a game that paints the whole window: the part it covers with opaque
  // pixels every frame, which the shell need not clear first (empty: none).
  virtual TovRect OpaqueArea() const { return {0, 0, 0, 0}; }
  // The game has a one-time look at the city map (the quiz's joker) at all.
  virtual bool HasMapLook() const { return false; }
  // The look is offered right now (a question is on screen).
  virtual bool MapLookOffered() const { return false; }
  // The player came back from the map look: the game continues where it was.
  virtual void ReturnFromMapLook() {}
  // Nothing in the game moves by itself right now (paused, waiting for the
  // player): with the same input its next frame draws what its last one drew.
  // A game that does not answer is drawn every frame.
  virtual bool Settled() const { return false; }
  // The game's end is on screen (its result panel, or a dead end such as the
  // quiz's last "Falsch"): nothing is left to play, and Return leaves the game.
  virtual bool ShowsResult() const { return false; }
};
