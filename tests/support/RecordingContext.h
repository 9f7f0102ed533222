// A game's context as tests build it: the harness display's input record, a
// clock the test moves by hand, a seeded random source, and a booking that
// records every result it is given (and answers "new best" as told). The
// holder must outlive the game it gave the context to.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/TovInputRecord.h"
#include "framework/TovRandom.h"
#include "games/GameContext.h"

class RecordingContext {
 public:
  // The clock starts at `start` milliseconds.
  explicit RecordingContext(uint32_t start = 100000) : now(start) {}

  TGameContext Make(const TovInputRecord* input, uint64_t seed) {
    TGameContext context;
    context.Input = input;
    context.Clock = [this] { return now; };
    context.Random = SeededRandom(seed);
    context.Book = [this](const TGameResult& result) {
      booked.push_back(result);
      return answerNewBest;
    };
    return context;
  }
  // Sums over every booking: what the run's profile would have gained.
  int32_t Points() const {
    int32_t sum = 0;
    for (const TGameResult& r : booked) sum += r.Points;
    return sum;
  }
  int32_t Trophies() const {
    int32_t sum = 0;
    for (const TGameResult& r : booked) sum += r.Trophy ? 1 : 0;
    return sum;
  }

  uint32_t now;
  std::vector<TGameResult> booked;
  bool answerNewBest = true;
};
