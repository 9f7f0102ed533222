/*
 * Runs a stopwatch on a millisecond tick source (SDL_GetTicks unless one is passed in), and, when
 * polled, reports each elapsed interval once.
 */
#include "framework/TovTimer.h"

#include <SDL/SDL.h>

TovTimer::TovTimer() : TovTimer([] { return static_cast<uint32_t>(SDL_GetTicks()); }) {}

TovTimer::TovTimer(TickSource ticks) : Ticks(std::move(ticks)) {}

void TovTimer::Start() {
  Active = true;
  StartTicks = Ticks();
  LastEventTicks = 0;
}

int32_t TovTimer::GetTicks() const {
  if (!Active) return 0;
  return static_cast<int32_t>(Ticks() - StartTicks);
}

bool TovTimer::IntervalElapsed() {
  if (!Active || Interval <= 0) return false;
  int32_t now = GetTicks();
  // With Interval 100 and the last event at 250, this fires from 350 on; after Start it first
  // fires at 100, and a reading of 0 never fires.
  if (now <= 0 || now - Interval < LastEventTicks) return false;
  LastEventTicks = GetTicks();
  return true;
}
