// What one play of the jump'n'run leaves to the next in the same run of the
// program. Each play is a new game object, but a run starts where the rules say
// the last one left off: a run the player paused and left starts again paused
// (a finished run does not), and the figure's half-step and the coins' animation
// frame go on from where they stood. The shell keeps one for the whole run; a
// test keeps its own.
#pragma once

#include <cstdint>

struct TJumpAndRunCarryOver {
  bool Paused = false;
  bool HalfStep = false;
  // The frame counter the next animation tick shows, and the one the coins show
  // now (-1 before any tick: the strips' first frames as loaded).
  int32_t AnimationFrame = 0;
  int32_t ShownFrame = -1;
};
