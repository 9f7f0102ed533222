/*
 * Checks a timer that reads its ticks from an injected callback. Each test moves a fake counter by
 * hand and checks the timer's answers without real waiting.
 */
#include <gtest/gtest.h>

#include "framework/TovTimer.h"

namespace {

// A timer on a tick counter the test moves by hand.
struct FakeClock {
  // The counter starts above zero, so a timer that reported the raw counter rather than the time
  // since Start would fail the zero checks.
  uint32_t now = 1000;
  TovTimer timer{[this] { return now; }};
};

TEST(Timer, NeverStartedReportsZeroAndNoEvent) {
  FakeClock c;
  c.timer.Interval = 10;
  c.now += 500;
  EXPECT_EQ(c.timer.GetTicks(), 0);
  EXPECT_FALSE(c.timer.IntervalElapsed());
}

TEST(Timer, ZeroIntervalNeverFires) {
  FakeClock c;
  c.timer.Start();
  c.now += 5000;
  EXPECT_FALSE(c.timer.IntervalElapsed());
}

TEST(Timer, EventsAreMeasuredFromThePreviousReportAndNotCaughtUp) {
  FakeClock c;
  c.timer.Interval = 1000;
  c.timer.Start();
  struct Step {
    uint32_t advance;
    bool fires;
  } steps[] = {{999, false}, {1, true}, {0, false}, {1500, true}, {999, false}, {1, true}};
  for (const Step& s : steps) {
    c.now += s.advance;
    EXPECT_EQ(c.timer.IntervalElapsed(), s.fires) << "at " << c.timer.GetTicks();
  }
  EXPECT_EQ(c.timer.LastEventTicks, 3500);
}

TEST(Timer, StopAndRestartCountFromZero) {
  FakeClock c;
  c.timer.Interval = 10;
  c.timer.Start();
  c.now += 50;
  EXPECT_EQ(c.timer.GetTicks(), 50);
  c.timer.Stop();
  EXPECT_EQ(c.timer.GetTicks(), 0);
  EXPECT_FALSE(c.timer.IntervalElapsed());
  c.timer.Start();
  EXPECT_EQ(c.timer.GetTicks(), 0);
  EXPECT_FALSE(c.timer.IntervalElapsed()) << "no event at 0 ms";
}

TEST(Timer, FollowsTheCounterAcrossItsWrapAround) {
  FakeClock c;
  // The counter starts 0x100 below the wrap, so adding 0x200 leaves it at 0x100, and only unsigned
  // subtraction yields the expected 0x200.
  c.now = 0xFFFFFF00u;
  c.timer.Start();
  c.now += 0x200;  // wraps
  EXPECT_EQ(c.timer.GetTicks(), 0x200);
}

}  // namespace
