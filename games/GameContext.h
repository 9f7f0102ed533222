// All a game receives from the shell, and all it may reach of the run: the
// input record, the clock, a random source, the booking of its result, and the
// request for the city map. The shell builds one per play; a test builds its
// own with a scripted clock, a seeded source and a booking that records.
#pragma once

#include <cstdint>
#include <functional>

#include "appdata/Records.h"
#include "framework/TovClock.h"
#include "framework/TovInputRecord.h"
#include "framework/TovRandom.h"

// A finished play as the run keeps it.
struct TGameResult {
  TRecordGame Game = TRecordGame::Quiz;
  int32_t Points = 0;       // added to the run's points
  bool Trophy = false;      // adds one trophy
  int32_t RecordValue = 0;  // offered to the bests (see TRecords for its meaning)
};

struct TGameContext {
  // The display's input record (never null while a game runs).
  const TovInputRecord* Input = nullptr;
  // Milliseconds; differences are taken unsigned.
  TovTickSource Clock;
  TovRandom Random;
  // Books a finished play into the run's profile and bests, once per play; true
  // when its result is a new best. Empty: nothing is booked (false).
  std::function<bool(const TGameResult&)> Book;
  // Asks the shell to show the city map from the next frame on; `back` runs when
  // the player comes back to the game, which meanwhile stays alive and still.
  // Empty: the look is not offered.
  std::function<void(std::function<void()> back)> ShowCityMap;

  // Books through Book when there is one.
  bool BookResult(const TGameResult& result) const { return Book ? Book(result) : false; }
  uint32_t Now() const { return Clock ? Clock() : TovTicks(); }
};
