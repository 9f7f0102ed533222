#include "games/memory/MemoryRank.h"

namespace {
// Latin-1 bytes: \xE4 is a-umlaut, \xF6 o-umlaut.
const char* const kWon = "Sie haben eine Troph\xE4" "e erspielt. Ihr Rang: ";
const char* const kNotWon = "Sie haben leider keine Troph\xE4" "e erspielt.";
// By whole minutes: the fastest first.
const char* const kRanks[kTrophyMinutes] = {"Memory-K\xF6nig(in)", "Memory-Meister(in)", "Memory-Ass"};
}  // namespace

bool MemoryWinsTrophy(int32_t minutes) { return minutes >= 0 && minutes < kTrophyMinutes; }

std::string MemoryRankLine(int32_t minutes) {
  if (MemoryWinsTrophy(minutes)) return std::string(kWon) + kRanks[minutes];
  return kNotWon;
}
