#include "games/memory/MemoryDeal.h"

#include <vector>

void DealMemory(TMemoryGrid& values, const TovRandom& random) {
  for (auto& column : values) column.fill(kMemoryUndealt);
  // Each picture is listed once while it lacks a card: one draw is then uniform
  // among the pictures a cell may still take, as a redraw-until-accepted loop
  // would be, without that loop's dependence on the source ever hitting one.
  std::vector<int32_t> available;
  std::array<int32_t, kMemoryPictures> placed{};
  for (int32_t picture = 0; picture < kMemoryPictures; ++picture) available.push_back(picture);
  for (auto& column : values) {
    for (int32_t& cell : column) {
      const int32_t index = DrawBelow(random, static_cast<int32_t>(available.size()));
      const int32_t picture = available[static_cast<size_t>(index)];
      cell = picture;
      if (++placed[picture] == 2) available.erase(available.begin() + index);
    }
  }
}
