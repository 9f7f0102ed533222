#include "games/coins/CoinsRank.h"

namespace {
// Highest first. A round brings 77 to 82 coins. Simulated over 20 rounds: a
// player who always walks under the coin nearest the ground catches every one;
// one who looks up only every 0.4 s catches 68 to 78, every 0.8 s 37 to 49; one
// who stands still catches 6 to 14, and one who runs after the newest coin
// instead of the lowest 10 to 20. The top rank asks for nearly every coin
// (about seven in eight), the lowest for about half: attention is rewarded,
// standing about or chasing the wrong coin is not.
const TCoinsRank kRanks[] = {
    {70, "Ihr Rang: Goldfänger"},
    {55, "Ihr Rang: Schatzsucher"},
    {40, "Ihr Rang: Münzsammler"},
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
