// The program's one kind of random source: a function that answers a bound
// with an integer meant to be uniform in 0 .. bound - 1 (bound >= 1). Games take
// one from outside, so a test can replay a play exactly with a seeded source or
// a scripted one; callers fold whatever a source returns into range, so a source
// that returns nonsense never hangs or breaks a game.
#pragma once

#include <cstdint>
#include <functional>

using TovRandom = std::function<int32_t(int32_t bound)>;

// A source from a 64-bit Mersenne Twister with the given seed: the same seed
// gives the same draws on every machine.
TovRandom SeededRandom(uint64_t seed);
// A source seeded from the clock's finest tick: every call gives a play of its own.
TovRandom ClockSeededRandom();
// The source's answer for `bound` folded into 0 .. bound - 1 (0 for a bound
// below 1 or an empty source).
int32_t DrawBelow(const TovRandom& random, int32_t bound);
