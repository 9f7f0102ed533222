// The ranks of the coin-collecting game, by the coins caught in a round. Every
// rank is worth one trophy; a round below the lowest rank wins none.
#pragma once

#include <cstdint>
#include <string>

struct TCoinsRank {
  int32_t MinCoins;  // the fewest coins that reach the rank
  const char* Line;  // the end panel's rank line, UTF-8
};

// The rank line for a round's coins (the no-trophy line below every rank).
std::string CoinsRankLine(int32_t coins);
// Whether the coins reach a rank and so win a trophy.
bool CoinsRankWinsTrophy(int32_t coins);
// The fewest coins of the lowest rank.
int32_t CoinsLowestRank();
// The fewest coins of the highest rank.
int32_t CoinsTopRank();
