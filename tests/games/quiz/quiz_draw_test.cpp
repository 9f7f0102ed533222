// The quiz's draws of different values: always in range, never repeated, always
// ending whatever the random source returns, and uniform for a uniform source.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <vector>

#include "framework/TovRandom.h"
#include "games/quiz/QuizDraw.h"

namespace {

struct SourceCase {
  const char* name;
  TovRandom source;
};

void PrintTo(const SourceCase& c, std::ostream* os) { *os << c.name; }

class AnySource : public ::testing::TestWithParam<SourceCase> {};

TEST_P(AnySource, GivesDifferentValuesInRangeOneCallEach) {
  for (auto [count, bound] : {std::pair{5, 44}, std::pair{5, 5}, std::pair{4, 4}, std::pair{5, 3}, std::pair{5, 0}}) {
    int calls = 0;
    TovRandom counted = [&](int32_t b) {
      ++calls;
      EXPECT_GE(b, 1);
      return GetParam().source ? GetParam().source(b) : 0;
    };
    std::vector<int32_t> drawn = DrawDistinct(count, bound, counted);
    size_t expected = std::max(0, std::min(count, bound));
    EXPECT_EQ(drawn.size(), expected) << count << " of " << bound;
    EXPECT_EQ(calls, static_cast<int>(expected));
    EXPECT_EQ(std::set<int32_t>(drawn.begin(), drawn.end()).size(), drawn.size());
    for (int32_t v : drawn) {
      EXPECT_GE(v, 0);
      EXPECT_LT(v, bound);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, AnySource,
                         ::testing::Values(SourceCase{"Clock", ClockSeededRandom()},
                                           SourceCase{"AlwaysZero", [](int32_t) { return 0; }},
                                           SourceCase{"AlwaysTheLast", [](int32_t b) { return b - 1; }},
                                           SourceCase{"TooLarge", [](int32_t) { return INT_MAX; }},
                                           SourceCase{"Negative", [](int32_t) { return -7; }},
                                           SourceCase{"Minimum", [](int32_t) { return INT_MIN; }},
                                           SourceCase{"Empty", TovRandom()}));

TEST(DrawDistinct, TheSameSourceGivesTheSameDraw) {
  std::vector<int32_t> script = {2, 14, 0, 3, 1};
  size_t next = 0;
  TovRandom scripted = [&](int32_t) { return script[next++]; };
  // Each value picks among those not taken yet, which keep their places but for
  // the one swapped into the taken spot.
  EXPECT_EQ(DrawDistinct(5, 44, scripted), (std::vector<int32_t>{2, 15, 0, 6, 5}));
}

// Every ordered pair of 5 values is drawn about equally often.
TEST(DrawDistinct, UniformSourceGivesEveryOrderedChoiceAlike) {
  TovRandom uniform = SeededRandom(12345);
  std::map<std::vector<int32_t>, int> seen;
  const int draws = 40000;
  for (int i = 0; i < draws; ++i) ++seen[DrawDistinct(2, 5, uniform)];
  ASSERT_EQ(seen.size(), 20u);
  for (const auto& [pair, n] : seen) EXPECT_NEAR(n, draws / 20, draws / 20 / 8) << pair[0] << "," << pair[1];
}

}  // namespace
