// Keeps frames at an asked rate on average. Frame n of a pace is due at
// start + n * 1000 / rate milliseconds; a frame that is early waits until it is
// due, a frame that is late does not wait, so the next ones catch up (a sleep
// that overslept by a millisecond costs nothing over a second). Only after a long
// stall (a dragged window, a stopped process) does the pace start over from now,
// so the game never races to make up for it.
#pragma once

#include <cstdint>
#include <functional>

class TovFramePacer {
 public:
  using Clock = std::function<uint32_t()>;
  using Sleep = std::function<void(uint32_t)>;
  // Late by more than this, the pace starts over instead of catching up.
  static constexpr uint32_t kResyncMilliseconds = 250;

  // SDL's millisecond counter and SDL_Delay unless a test passes its own.
  TovFramePacer();
  TovFramePacer(Clock clock, Sleep sleep);

  // A rate of 1 to 1000 frames a second; a new rate starts a new pace, the same
  // rate again changes nothing.
  void SetRate(int32_t framesPerSecond);
  int32_t Rate() const { return FrameRate; }
  // Waits until the next frame is due.
  void Wait();
  // Frames paced since the pace last started.
  uint32_t Frames() const { return Count; }

 private:
  uint32_t Due() const;
  Clock Now;
  Sleep Delay;
  int32_t FrameRate = 60;
  uint32_t Start = 0;
  uint32_t Count = 0;
  bool Started = false;
};
