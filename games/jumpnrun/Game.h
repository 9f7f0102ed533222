// One play of the jump'n'run "Erkunde Dererozi": the level picture scrolls from
// right to left, the mascot drifts right and jumps on the player's command, and
// touching a coin collects it. The run ends when the level picture's right edge
// reaches x = 800; the result is then booked once through the game's context and
// an end panel shows the rank (and says when the coins are a new best).
//
// A play is made when the player opens the game and freed when the player leaves
// it; it starts a run at its beginning. The level it plays is loaded once and
// shared (TJumpAndRunLevel); what the rules carry from one run to the next (a
// run left paused starts paused) comes and goes through a TJumpAndRunCarryOver.
// The shell calls Update followed by Draw once per frame. All coordinates are
// those of an 800 x 600 window at the window's top-left, whatever its size.
//
// The motion is done by three ticks (JumpTick every 12 ms, ScrollTick and
// AnimationTick every 15 ms) that Update runs on the main thread: every tick that
// has come due on the context's clock since the previous frame runs at the start
// of Update, so nothing moves while the game is not on screen.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/Types.h"
#include "games/GameContext.h"
#include "games/jumpnrun/JumpAndRunArt.h"
#include "games/jumpnrun/JumpAndRunCarryOver.h"
#include "games/jumpnrun/JumpAndRunLevel.h"
#include "games/jumpnrun/JumpAndRunPanels.h"
#include "games/jumpnrun/TickClock.h"

class TGame {
 public:
  // A run at its beginning on the level (none: an empty level), with the
  // carry-over of the run before when there is one; the play leaves its own there
  // when it is freed.
  TGame(const TGameContext& context, std::shared_ptr<const TJumpAndRunLevel> level,
        TJumpAndRunCarryOver* carryOver = nullptr);
  ~TGame();
  TGame(const TGame&) = delete;
  TGame& operator=(const TGame&) = delete;

  // A level picture is loaded: the run can scroll, collide, animate and end.
  bool HasLevel() const { return Level->HasLevel(); }
  // The window area Draw covers with opaque pixels in every frame: the backdrop's
  // when it is an opaque picture and a level is loaded, else empty.
  TovRect OpaqueArea() const;

  // One frame: the due ticks, collisions, the level end, jump input, P for pause.
  void Update();
  // One frame of drawing, back to front, then the panel or the end panel.
  void Draw();
  // The run is over: it stops, and its result is booked (once per play).
  void Finish();

  // Begins a jump: the following jump ticks raise the figure.
  void StartJump();
  // One step of a jump in progress: up by the table's step while rising, the turn
  // at 180 pixels, down by the table's step while falling, and the end of the jump
  // once the figure is back at or below its start line. Runs while paused too, so a
  // jump in progress always lands.
  void JumpTick();
  // Unless paused: the level and the coins 2 pixels to the left, the figure and
  // its shadow 1 pixel to the right on every second tick.
  void ScrollTick();
  // Unless paused: every coin shows the current animation frame, which then
  // advances and wraps at the level's animation cycle.
  void AnimationTick();

  int32_t Score = 0;
  int32_t Coins = 0;
  bool Paused = false;
  bool Finished = false;
  bool ResultBooked = false;
  // The finished run's coins beat the player's best so far.
  bool NewBest = false;

  // Play state the ticks move.
  bool Jumping = false;
  bool Rising = false;
  bool Falling = false;
  int32_t JumpHeight = 0;  // pixels above the start line
  int32_t JumpStep = 0;    // pixels of the latest jump tick, kept between jumps
  bool HalfStep = false;   // the figure advances on every second scroll tick
  int32_t AnimationFrame = 0;

 private:
  // The level picture's right edge has reached x = 800.
  bool LevelEndReached() const;
  void CollectTouchedCoins();
  void HandleInput();
  void DrawBackdrop();

  // Declared before Art, which is made from them.
  TGameContext Context;
  std::shared_ptr<const TJumpAndRunLevel> Level;
  TJumpAndRunCarryOver* CarryOver;
  int32_t ShownFrame;  // the counter the coins show (-1: their first frames as loaded)

 public:
  // The play's sprites, borrowing the level's pictures.
  TJumpAndRunArt Art;

 private:
  TJumpAndRunPanels Panels{Level->Font, Art.CoinIcon};
  TTickClock Clock;
};
