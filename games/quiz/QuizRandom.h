// The quiz's random draws. The source is handed in from outside so that a quiz
// can be replayed exactly; the game's own source is seeded from the clock for
// every new quiz.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// Next(bound) gives an integer meant to be uniform in 0 .. bound - 1 (bound >= 1).
using TQuizRandom = std::function<int32_t(int32_t bound)>;

// A fresh generator seeded from the clock.
TQuizRandom ClockSeededQuizRandom();

// `count` different values of 0 .. bound - 1 in the order drawn (fewer when bound
// is smaller, none for bound <= 0). With a uniform source every ordered choice is
// equally likely. Each value costs exactly one call of the source, and whatever
// the source returns (negative, too large, always the same) is folded into range,
// so the draw always ends.
std::vector<int32_t> DrawDistinct(int32_t count, int32_t bound, const TQuizRandom& random);
