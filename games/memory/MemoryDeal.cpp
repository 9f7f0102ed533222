#include "games/memory/MemoryDeal.h"

#include <chrono>
#include <memory>
#include <random>
#include <vector>

TMemoryRandom ClockSeededRandom() {
  auto seed = static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  auto engine = std::make_shared<std::mt19937_64>(seed);
  return [engine](uint32_t bound) {
    return static_cast<uint32_t>(std::uniform_int_distribution<uint64_t>(0, bound - 1)(*engine));
  };
}

void DealMemory(TMemoryGrid& values, const TMemoryRandom& random) {
  for (auto& column : values) column.fill(kMemoryUndealt);
  // Each picture is listed once while it lacks a card: one draw is then uniform
  // among the pictures a cell may still take, as a redraw-until-accepted loop
  // would be, without that loop's dependence on the source ever hitting one.
  std::vector<int32_t> available;
  std::array<int32_t, kMemoryPictures> placed{};
  for (int32_t picture = 0; picture < kMemoryPictures; ++picture) available.push_back(picture);
  for (auto& column : values) {
    for (int32_t& cell : column) {
      const auto count = static_cast<uint32_t>(available.size());
      const uint32_t drawn = random ? random(count) : 0;
      const size_t index = drawn % count;
      const int32_t picture = available[index];
      cell = picture;
      if (++placed[picture] == 2) available.erase(available.begin() + static_cast<std::ptrdiff_t>(index));
    }
  }
}
