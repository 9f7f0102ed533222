#include "games/coins/CoinsRank.h"

namespace {
// Highest first. A round brings about 80 coins. Chosen from simulated players,
// 100 seeded rounds each with the real game code (coins_players_test, seeds 1
// to 100 of SeededRandom): one who never moves catches 2 to 19 (median 9); a
// child who reacts 300 ms late and moves the pointer at most 200 pixels a
// second catches 19 to 42 (median 30); a perfect tracker, always under the coin
// nearest the ground, 76 to 81 (median 79). The
// lowest rank sits above every passive round and below most of the child's, the
// middle one above the child's best, the top one below the tracker's worst.
const TCoinsRank kRanks[] = {
    {70, "Ihr Rang: Goldfänger"},
    {48, "Ihr Rang: Schatzsucher"},
    {26, "Ihr Rang: Münzsammler"},
};
const char* const kNoTrophy = "Sie haben leider keine Trophäe erspielt.";
}  // namespace

std::string CoinsRankLine(int32_t coins) {
  for (const TCoinsRank& rank : kRanks)
    if (coins >= rank.MinCoins) return rank.Line;
  return kNoTrophy;
}

bool CoinsRankWinsTrophy(int32_t coins) { return coins >= CoinsLowestRank(); }

int32_t CoinsLowestRank() { return kRanks[sizeof kRanks / sizeof kRanks[0] - 1].MinCoins; }

int32_t CoinsTopRank() { return kRanks[0].MinCoins; }
