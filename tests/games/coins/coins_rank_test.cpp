// The rank line of the end panel and the trophy, at every threshold.
#include <gtest/gtest.h>

#include "games/coins/CoinsRank.h"

namespace {

TEST(CoinsRank, ThresholdsByCoins) {
  struct Case {
    int coins;
    const char* line;
    bool trophy;
  };
  // Each rank is tested at both of its ends (40 and 54, 55 and 69, 70 and 500), so a threshold off
  // by one fails. The count 39 is the last one without a trophy.
  const Case cases[] = {
      {0, "Sie haben leider keine Trophäe erspielt.", false},
      {39, "Sie haben leider keine Trophäe erspielt.", false},
      {40, "Ihr Rang: Münzsammler", true},
      {54, "Ihr Rang: Münzsammler", true},
      {55, "Ihr Rang: Schatzsucher", true},
      {69, "Ihr Rang: Schatzsucher", true},
      {70, "Ihr Rang: Goldfänger", true},
      {500, "Ihr Rang: Goldfänger", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CoinsRankLine(c.coins), c.line) << c.coins;
    EXPECT_EQ(CoinsRankWinsTrophy(c.coins), c.trophy) << c.coins;
  }
  // These are the thresholds the round and player tests compare caught coins against.
  EXPECT_EQ(CoinsLowestRank(), 40);
  EXPECT_EQ(CoinsTopRank(), 70);
}

}  // namespace
