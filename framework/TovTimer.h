// A polled stopwatch on SDL's millisecond counter with a repeating interval test.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/TovObject.h"

class TovTimer : public TovObject {
 public:
  // Millisecond source; SDL_GetTicks unless a test installs its own.
  using TickSource = std::function<uint32_t()>;

  TovTimer();
  explicit TovTimer(TickSource ticks);

  void Start();
  void Stop() { Active = false; }
  // Milliseconds since Start, 0 while stopped; wraps with SDL's 32-bit counter.
  int32_t GetTicks() const;
  // True once per Interval, measured from the poll of the previous event; events
  // are neither queued nor caught up.
  bool IntervalElapsed();

  bool Active = false;
  int32_t Interval = 0;
  uint32_t StartTicks = 0;
  int32_t LastEventTicks = 0;

 private:
  TickSource Ticks;
};
