#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "games/memory/MemoryDeal.h"

namespace {

// Every picture on exactly two cells and no cell left undealt.
::testing::AssertionResult DealtInPairs(const TMemoryGrid& values) {
  std::vector<int> counts(kMemoryPictures, 0);
  for (const auto& column : values)
    for (int32_t v : column) {
      if (v < 0 || v >= kMemoryPictures) return ::testing::AssertionFailure() << "cell holds " << v;
      ++counts[v];
    }
  for (int picture = 0; picture < kMemoryPictures; ++picture)
    if (counts[picture] != 2)
      return ::testing::AssertionFailure() << "picture " << picture << " on " << counts[picture] << " cells";
  return ::testing::AssertionSuccess();
}

TEST(MemoryDeal, EverySeedGivesFifteenPairs) {
  std::set<int32_t> firstCells;
  for (uint64_t seed = 0; seed < 2000; ++seed) {
    TMemoryGrid values{};
    DealMemory(values, SeededRandom(seed));
    ASSERT_TRUE(DealtInPairs(values)) << "seed " << seed;
    firstCells.insert(values[0][0]);
  }
  EXPECT_EQ(firstCells.size(), 15u) << "every picture can land on the first cell";
}

// Sources that a loop drawing until it hits a free picture would hang on or
// read out of range with.
struct SourceCase {
  const char* name;
  TovRandom make;
};

TEST(MemoryDeal, AnyAnswerOfTheSourceStillEndsWithFifteenPairs) {
  auto counter = std::make_shared<uint32_t>(0);
  const SourceCase cases[] = {
      {"always 0", [](int32_t) { return 0; }},
      {"always the bound", [](int32_t bound) { return bound; }},
      {"always the largest value", [](int32_t) { return INT32_MAX; }},
      {"always the smallest value", [](int32_t) { return INT32_MIN; }},
      {"always 7 (one picture only)", [](int32_t) { return 7; }},
      {"a counter ignoring the bound",
       [counter](int32_t) { return static_cast<int32_t>((*counter)++ * 2654435761u); }},
      {"an empty source", nullptr},
  };
  for (const SourceCase& c : cases) {
    TMemoryGrid values{};
    for (auto& column : values) column.fill(3);  // a previous game's leftovers
    DealMemory(values, c.make);
    EXPECT_TRUE(DealtInPairs(values)) << c.name;
  }
}

TEST(MemoryDeal, AFixedSequenceGivesAKnownBoard) {
  // Always the first picture still available: pairs run down the columns.
  TMemoryGrid zero{};
  DealMemory(zero, [](int32_t) { return 0; });
  for (int c = 0; c < kMemoryColumns; ++c)
    for (int r = 0; r < kMemoryRows; ++r) EXPECT_EQ(zero[c][r], (c * kMemoryRows + r) / 2) << c << "," << r;

  // The source is asked for an index below the pictures still free: 15 at first,
  // one fewer after each completed pair.
  std::vector<int32_t> bounds;
  TMemoryGrid last{};
  DealMemory(last, [&bounds](int32_t bound) {
    bounds.push_back(bound);
    return bound - 1;
  });
  ASSERT_EQ(bounds.size(), 30u);
  EXPECT_EQ(bounds.front(), 15);
  EXPECT_EQ(bounds.back(), 1);
  EXPECT_EQ(last[0][0], 14);
  EXPECT_EQ(last[0][1], 14);
  EXPECT_EQ(last[0][2], 13);
}

TEST(MemoryDeal, ClockSeededSourcesDealDifferentBoards) {
  TMemoryGrid a{}, b{};
  DealMemory(a, ClockSeededRandom());
  DealMemory(b, ClockSeededRandom());
  EXPECT_TRUE(DealtInPairs(a));
  EXPECT_TRUE(DealtInPairs(b));
  EXPECT_NE(a, b) << "two games in a row get the same board";
}

}  // namespace
