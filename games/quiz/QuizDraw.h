// The quiz's draws of different values (its questions, its answer placement)
// from the random source its context hands in, so that a quiz can be replayed
// exactly.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/TovRandom.h"

// `count` different values of 0 .. bound - 1 in the order drawn (fewer when bound
// is smaller, none for bound <= 0). With a uniform source every ordered choice is
// equally likely. Each value costs exactly one call of the source, and whatever
// the source returns (negative, too large, always the same) is folded into range,
// so the draw always ends.
std::vector<int32_t> DrawDistinct(int32_t count, int32_t bound, const TovRandom& random);
