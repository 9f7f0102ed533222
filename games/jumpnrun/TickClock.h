// When the jump'n'run's ticks are due. The ticks run on the main thread at the
// start of each frame's Update: every whole tick that has come due since the last
// frame runs then, in time order, so the requested intervals hold on average
// whatever the frame rate, and no other thread touches the game.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/TovClock.h"

enum class TTickKind { Jump, Scroll };

class TTickClock {
 public:
  // Milliseconds on a free-running 32-bit counter (wrapping is fine).
  using Source = TovTickSource;

  static constexpr uint32_t JumpInterval = 12;
  static constexpr uint32_t ScrollInterval = 15;  // the scroll and the animation tick
  // The most a frame catches up: after a longer stall (the game left, the window
  // dragged) the time beyond it is dropped instead of rushed through in one frame.
  static constexpr uint32_t MaxCatchUp = 200;

  // Starts on the source; without one, on the framework's millisecond counter
  // (TovTicks).
  explicit TTickClock(Source source = {});
  // Another source; re-bases.
  void SetSource(Source source);
  // The next ticks fall one interval from now.
  void Rebase();
  // Runs every tick due by now, in time order (a jump tick before a scroll tick
  // due at the same millisecond).
  void RunDue(const std::function<void(TTickKind)>& tick);

 private:
  Source Now;
  uint32_t NextJump = 0;
  uint32_t NextScroll = 0;
};
