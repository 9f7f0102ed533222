/*
 * Keeps one process-wide tick source in a function-local static; TovTicks calls it when set, else
 * SDL_GetTicks, and OverrideTicks replaces it.
 */
#include "framework/TovClock.h"

#include <SDL/SDL.h>

#include <utility>

namespace {
std::function<uint32_t()>& Source() {
  static std::function<uint32_t()> source;
  return source;
}
}  // namespace

uint32_t TovTicks() {
  const std::function<uint32_t()>& source = Source();
  return source ? source() : static_cast<uint32_t>(SDL_GetTicks());
}

void OverrideTicks(std::function<uint32_t()> source) { Source() = std::move(source); }
