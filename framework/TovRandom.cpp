/*
 * Builds random sources around a Mersenne Twister engine that the returned function shares through
 * a shared pointer, and DrawBelow folds any source's answer into range.
 */
#include "framework/TovRandom.h"

#include <chrono>
#include <memory>
#include <random>

TovRandom SeededRandom(uint64_t seed) {
  auto engine = std::make_shared<std::mt19937_64>(seed);
  return [engine](int32_t bound) {
    if (bound < 1) return int32_t{0};
    return static_cast<int32_t>(std::uniform_int_distribution<int64_t>(0, bound - 1)(*engine));
  };
}

TovRandom ClockSeededRandom() {
  return SeededRandom(static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

int32_t DrawBelow(const TovRandom& random, int32_t bound) {
  if (bound < 1 || !random) return 0;
  // A negative answer leaves a negative remainder, so bound is added back: an answer of -3 for
  // bound 5 gives -3, then 2.
  const int64_t drawn = random(bound) % bound;
  return static_cast<int32_t>(drawn < 0 ? drawn + bound : drawn);
}
