// The program's millisecond clock: SDL's tick counter since SDL started, which
// wraps after about 49 days (callers take differences of unsigned values). A test
// may install its own source, so that whole timed rounds run in no time.
#pragma once

#include <cstdint>
#include <functional>

// A millisecond clock as games and timers take it from outside: TovTicks in
// the program, a scripted counter in tests.
using TovTickSource = std::function<uint32_t()>;

// Milliseconds from the installed source, else SDL_GetTicks.
uint32_t TovTicks();
// Installs a source for TovTicks; an empty function restores SDL's counter.
void OverrideTicks(std::function<uint32_t()> source);
