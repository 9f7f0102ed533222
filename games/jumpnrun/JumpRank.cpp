#include "games/jumpnrun/JumpRank.h"

namespace {
// More points than these earn the rank: 16, 21 and 26 coins.
constexpr int32_t kPathfinder = 750, kColumbus = 1000, kTracker = 1250;
}  // namespace

std::string RankLine(int32_t score) {
  if (score > kTracker) return "Ihr Rang: Fährtenleser";
  if (score > kColumbus) return "Ihr Rang: Kolumbus";
  if (score > kPathfinder) return "Ihr Rang: Pfadfinder";
  return "Sie haben leider keine Trophäe erspielt.";
}

bool EarnsTrophy(int32_t score) { return score > kPathfinder; }
