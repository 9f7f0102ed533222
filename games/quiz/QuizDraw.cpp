#include "games/quiz/QuizDraw.h"

#include <unordered_map>

// A partial Fisher-Yates shuffle: the k-th draw picks one of the values not taken
// yet, so no draw is ever repeated or rejected.
std::vector<int32_t> DrawDistinct(int32_t count, int32_t bound, const TovRandom& random) {
  // A partial shuffle of 0 .. bound-1 that keeps only the places it has changed:
  // drawing five of 100,000 questions touches five places, not the whole pool.
  std::unordered_map<int32_t, int32_t> moved;
  auto at = [&moved](int32_t place) {
    auto found = moved.find(place);
    return found == moved.end() ? place : found->second;
  };
  std::vector<int32_t> drawn;
  for (int32_t k = 0; k < count && k < bound; ++k) {
    const int32_t r = DrawBelow(random, bound - k);
    const int32_t picked = at(k + r);
    moved[k + r] = at(k);
    moved[k] = picked;
    drawn.push_back(picked);
  }
  return drawn;
}
