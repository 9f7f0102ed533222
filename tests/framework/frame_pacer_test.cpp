// The frame pace on a simulated clock: frames of uneven work, sleeps that
// oversleep, rate changes and stalls, all in milliseconds that pass at once.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/TovFramePacer.h"

namespace {

struct SimulatedClock {
  uint32_t now = 1000;
  uint32_t oversleep = 0;  // every sleep lasts this much longer than asked
  TovFramePacer Pacer() {
    return TovFramePacer([this] { return now; }, [this](uint32_t ms) { now += ms + oversleep; });
  }
};

// Runs `frames` frames whose work takes work(i) milliseconds; the elapsed time.
template <class Work>
uint32_t RunFrames(SimulatedClock& clock, TovFramePacer& pacer, int frames, Work work) {
  uint32_t start = clock.now;
  for (int i = 0; i < frames; ++i) {
    clock.now += work(i);
    pacer.Wait();
  }
  return clock.now - start;
}

TEST(FramePacer, KeepsTheAskedRateOnAverage) {
  struct Case {
    const char* name;
    int32_t rate;
    uint32_t oversleep;
    uint32_t (*work)(int);
  } cases[] = {
      {"light frames at 60", 60, 0, [](int) { return 1u; }},
      {"light frames at 120", 120, 0, [](int) { return 1u; }},
      {"oversleeping by a millisecond at 120", 120, 1, [](int) { return 2u; }},
      {"now and then a slow frame at 120", 120, 1, [](int i) { return i % 10 == 0 ? 12u : 1u; }},
      {"uneven work at 60", 60, 1, [](int i) { return uint32_t(i * 7 % 15); }},
  };
  for (const Case& c : cases) {
    SimulatedClock clock;
    clock.oversleep = c.oversleep;
    TovFramePacer pacer = clock.Pacer();
    pacer.SetRate(c.rate);
    uint32_t elapsed = RunFrames(clock, pacer, c.rate * 10, c.work);  // ten seconds' worth
    EXPECT_NEAR(double(elapsed), 10000.0, 200.0) << c.name << ": within 2 % over ten seconds";
  }
}

TEST(FramePacer, TheSameRateKeepsThePaceAndANewRateStartsOne) {
  SimulatedClock clock;
  TovFramePacer pacer = clock.Pacer();
  pacer.SetRate(60);
  RunFrames(clock, pacer, 5, [](int) { return 1u; });
  EXPECT_EQ(pacer.Frames(), 5u);
  pacer.SetRate(60);  // every frame sets its screen's rate
  pacer.Wait();
  EXPECT_EQ(pacer.Frames(), 6u);
  pacer.SetRate(120);
  pacer.Wait();
  EXPECT_EQ(pacer.Frames(), 1u);
  EXPECT_EQ(pacer.Rate(), 120);
  pacer.SetRate(0);
  pacer.SetRate(-5);
  EXPECT_EQ(pacer.Rate(), 120) << "no rate below one frame a second";
}

TEST(FramePacer, ALongStallStartsOverInsteadOfRacing) {
  SimulatedClock clock;
  TovFramePacer pacer = clock.Pacer();
  pacer.SetRate(60);
  RunFrames(clock, pacer, 10, [](int) { return 1u; });
  clock.now += 2000;  // the window was dragged for two seconds
  pacer.Wait();
  // The frames after the stall come at the normal pace, not as fast as possible.
  uint32_t elapsed = RunFrames(clock, pacer, 60, [](int) { return 1u; });
  EXPECT_NEAR(double(elapsed), 1000.0, 20.0);
}

TEST(FramePacer, ShortLatenessIsCaughtUpWithoutWaiting) {
  SimulatedClock clock;
  TovFramePacer pacer = clock.Pacer();
  pacer.SetRate(100);
  RunFrames(clock, pacer, 3, [](int) { return 0u; });
  uint32_t before = clock.now;
  clock.now += 35;  // one frame took 35 ms: three frames late
  pacer.Wait();
  EXPECT_EQ(clock.now, before + 35) << "a late frame does not wait";
  pacer.Wait();
  pacer.Wait();
  EXPECT_EQ(clock.now, before + 35) << "the next frames catch up";
  uint32_t elapsed = RunFrames(clock, pacer, 100, [](int) { return 0u; });
  EXPECT_NEAR(double(elapsed), 1000.0 - 5.0, 11.0);
}

TEST(FramePacer, TheClockMayWrapDuringAPace) {
  SimulatedClock clock;
  clock.now = 0xFFFFFFFFu - 500;
  TovFramePacer pacer = clock.Pacer();
  pacer.SetRate(60);
  uint32_t elapsed = RunFrames(clock, pacer, 120, [](int) { return 1u; });
  EXPECT_NEAR(double(elapsed), 2000.0, 40.0);
}

}  // namespace
