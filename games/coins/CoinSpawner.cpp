#include "games/coins/CoinSpawner.h"

#include <algorithm>
#include <cmath>

#include "games/coins/CoinsRules.h"

using namespace CoinsRules;

namespace {
double Progress(int32_t ms) { return std::clamp(double(ms) / kRoundMs, 0.0, 1.0); }

int32_t LandingTime(int32_t spawnMs, double speed) {
  return spawnMs + static_cast<int32_t>(std::ceil(kFallDistance / speed));
}
}  // namespace

TCoinSpawner::TCoinSpawner(TovRandom random) : Rand(std::move(random)), NextSpawnMs(kFirstSpawnMs) {
  Previous.X = (kFieldWidth - kCoinSize) / 2;
}

int32_t TCoinSpawner::Uniform(int32_t low, int32_t high) {
  if (high <= low) return low;
  return low + DrawBelow(Rand, high - low + 1);
}

int32_t TCoinSpawner::Reach(const TCoinPlan& previous, const TCoinPlan& next) {
  return static_cast<int32_t>(std::floor(kTopSpeed * (next.LandMs - previous.LandMs)));
}

// Uniform over the reachable places that keep the minimum step from the
// previous coin; uniform over all reachable places when none do.
int32_t TCoinSpawner::PlaceAfter(int32_t previousX, int32_t reach) {
  int32_t low = std::max(0, previousX - reach), high = std::min(kCoinMaxX, previousX + reach);
  int32_t step = std::min(reach / 3, kMinStepCap);
  int32_t leftSize = std::max(0, previousX - step - low + 1);
  int32_t rightSize = std::max(0, high - (previousX + step) + 1);
  if (leftSize + rightSize == 0) return Uniform(low, high);
  int32_t pick = Uniform(0, leftSize + rightSize - 1);
  return pick < leftSize ? low + pick : previousX + step + (pick - leftSize);
}

std::optional<TCoinPlan> TCoinSpawner::Next() {
  if (Done) return std::nullopt;
  TCoinPlan coin;
  coin.SpawnMs = NextSpawnMs;
  double progress = Progress(coin.SpawnMs);
  coin.Speed = kSpeedStart + (kSpeedEnd - kSpeedStart) * progress;
  coin.LandMs = LandingTime(coin.SpawnMs, coin.Speed);
  // A fast coin must not overtake the one before it: it falls just slowly
  // enough to land the minimum gap after it.
  int32_t earliest = Previous.LandMs + kMinLandGapMs;
  if (coin.LandMs < earliest) {
    coin.Speed = double(kFallDistance) / (earliest - coin.SpawnMs);
    coin.LandMs = LandingTime(coin.SpawnMs, coin.Speed);
  }
  if (coin.LandMs > kRoundMs) {
    Done = true;
    return std::nullopt;
  }
  coin.X = PlaceAfter(Previous.X, Reach(Previous, coin));
  int32_t interval = kIntervalStartMs - static_cast<int32_t>((kIntervalStartMs - kIntervalEndMs) * progress);
  NextSpawnMs = coin.SpawnMs + interval * Uniform(80, 120) / 100;
  Previous = coin;
  return coin;
}
