// The coin plan of a round: every coin lands after the one before, within the
// mascot's top-speed walk of it, inside the field and before the round ends;
// coins come faster and fall faster as the round goes on; a random source that
// answers out of range cannot break those promises.
#include <gtest/gtest.h>

#include <vector>

#include "framework/TovRandom.h"
#include "games/coins/CoinSpawner.h"
#include "games/coins/CoinsRules.h"

namespace {

using namespace CoinsRules;

std::vector<TCoinPlan> Plan(TovRandom random) {
  TCoinSpawner spawner(std::move(random));
  std::vector<TCoinPlan> coins;
  while (auto coin = spawner.Next()) {
    coins.push_back(*coin);
    if (coins.size() > 1000) break;  // a round never plans this many
  }
  return coins;
}

// Every promise of the plan, coin after coin; the mascot starts centred.
void ExpectFair(const std::vector<TCoinPlan>& coins) {
  ASSERT_GT(coins.size(), 40u);
  ASSERT_LT(coins.size(), 1000u);
  TCoinPlan previous;
  previous.X = (kFieldWidth - kCoinSize) / 2;
  for (size_t i = 0; i < coins.size(); ++i) {
    const TCoinPlan& c = coins[i];
    SCOPED_TRACE("coin " + std::to_string(i));
    EXPECT_GE(c.X, 0);
    EXPECT_LE(c.X, kCoinMaxX);
    EXPECT_GT(c.Speed, 0);
    EXPECT_LE(c.LandMs, kRoundMs) << "a coin that cannot land in the round";
    EXPECT_GE(c.LandMs - c.SpawnMs, kFallDistance / c.Speed - 1) << "lands when its fall says";
    if (i > 0) {
      EXPECT_GT(c.SpawnMs, previous.SpawnMs);
    }
    EXPECT_GE(c.LandMs, previous.LandMs + (i > 0 ? kMinLandGapMs : 0)) << "overtook the coin before";
    // At top speed the mascot covers the step between the two landings.
    EXPECT_LE(std::abs(c.X - previous.X), kTopSpeed * (c.LandMs - previous.LandMs));
    previous = c;
  }
}

TEST(CoinSpawner, EveryCoinIsReachableFromWhereThePreviousOneWasCaught) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    ExpectFair(Plan(SeededRandom(seed)));
    if (HasFailure()) return;
  }
}

// Sources that always answer low, always high, or out of range.
TEST(CoinSpawner, ExtremeOrBrokenSourcesStillGiveAFairPlan) {
  const std::pair<const char*, TovRandom> sources[] = {
      {"zero", [](int32_t) { return 0; }},
      {"top", [](int32_t bound) { return bound - 1; }},
      {"negative", [](int32_t) { return -5; }},
      {"too large", [](int32_t bound) { return bound + 100; }},
      {"none", nullptr},
  };
  for (const auto& [name, source] : sources) {
    SCOPED_TRACE(name);
    ExpectFair(Plan(source));
  }
}

TEST(CoinSpawner, CoinsComeFasterAndFallFasterAsTheRoundGoesOn) {
  std::vector<TCoinPlan> coins = Plan(SeededRandom(7));
  ASSERT_GT(coins.size(), 40u);
  auto meanInterval = [&](size_t from, size_t to) {
    return double(coins[to].SpawnMs - coins[from].SpawnMs) / double(to - from);
  };
  size_t n = coins.size();
  EXPECT_GT(meanInterval(0, 10), 2 * meanInterval(n - 11, n - 1));
  EXPECT_GT(coins[n - 1].Speed, 2 * coins[0].Speed);
  for (size_t i = 1; i < n; ++i) EXPECT_GE(coins[i].Speed, coins[0].Speed);
  // The last coins land in the round's last seconds: the end is busy.
  EXPECT_GT(coins.back().LandMs, kRoundMs - 1000);
}

}  // namespace
