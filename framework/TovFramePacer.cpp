/*
 * Paces frames against an injected clock and sleep: Wait counts each frame, sleeps until it is
 * due, and the pace restarts after SetRate or a long stall.
 */
#include "framework/TovFramePacer.h"

#include <SDL/SDL.h>

TovFramePacer::TovFramePacer() : TovFramePacer([] { return SDL_GetTicks(); }, [](uint32_t ms) { SDL_Delay(ms); }) {}

TovFramePacer::TovFramePacer(Clock clock, Sleep sleep) : Now(std::move(clock)), Delay(std::move(sleep)) {}

void TovFramePacer::SetRate(int32_t framesPerSecond) {
  if (framesPerSecond < 1 || framesPerSecond > 1000 || framesPerSecond == FrameRate) return;
  FrameRate = framesPerSecond;
  Started = false;
  Count = 0;
}

uint32_t TovFramePacer::Due() const {
  // Frame 3 at 60 a second is due 3000 / 60 = 50 ms after Start; 64 bits keep Count * 1000 from
  // wrapping.
  return Start + uint32_t(uint64_t(Count) * 1000 / uint32_t(FrameRate));
}

void TovFramePacer::Wait() {
  uint32_t now = Now();
  if (!Started) {
    Started = true;
    Start = now;
    Count = 0;
  }
  ++Count;
  // Differences are taken modulo 2^32, so the counter may wrap during a pace.
  int32_t early = int32_t(Due() - now);
  if (early > 0) {
    Delay(uint32_t(early));
  } else if (uint32_t(-early) > kResyncMilliseconds) {
    Start = now;
    Count = 0;
  }
}
