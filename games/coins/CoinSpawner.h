// Plans the falling coins of one round, one after the other, from a random
// source: when each appears along the top, where, and how fast it falls. Later
// coins come more often and fall faster, but every coin lands after the one
// before it and no farther from it than the mascot walks at top speed between
// the two landings, so a player who caught the previous coin, however late, can
// always reach the next; where the field allows, it lands a fair step away from
// the previous one, so standing still does not pay. Coins that could not land before the round ends are
// not planned.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/TovRandom.h"

struct TCoinPlan {
  int32_t SpawnMs = 0;  // round time at which the coin appears at the top
  int32_t X = 0;        // left edge in field coordinates
  double Speed = 0;     // fall speed, pixels per millisecond
  int32_t LandMs = 0;   // round time at which it reaches the ground untouched
};

class TCoinSpawner {
 public:
  // Whatever the source answers is folded into range; an empty source always
  // draws the lowest value.
  explicit TCoinSpawner(TovRandom random);
  // The next coin of the round; none once a coin could not land in time.
  std::optional<TCoinPlan> Next();

  // The widest step between two consecutive coins' left edges that the mascot
  // walks at top speed between their landings.
  static int32_t Reach(const TCoinPlan& previous, const TCoinPlan& next);

 private:
  int32_t Uniform(int32_t low, int32_t high);  // in [low, high]
  int32_t PlaceAfter(int32_t previousX, int32_t reach);

  TovRandom Rand;
  // Where the mascot stands at the start, as a coin that landed at time 0.
  TCoinPlan Previous;
  int32_t NextSpawnMs;
  bool Done = false;
};
