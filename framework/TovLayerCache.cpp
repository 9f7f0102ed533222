#include "framework/TovLayerCache.h"

#include <SDL/SDL.h>

#include "framework/TovSurface.h"

namespace {
SDL_Surface* DisplayScreen() {
  TovSurface* display = Display();
  return display ? display->Screen : nullptr;
}
}  // namespace

TovLayerCache::~TovLayerCache() { Drop(); }

bool TovLayerCache::Holds(uint64_t key) const {
  SDL_Surface* screen = DisplayScreen();
  return Copy && screen && Key == key && Copy->w == screen->w && Copy->h == screen->h &&
         Copy->format->BitsPerPixel == screen->format->BitsPerPixel;
}

void TovLayerCache::Store(uint64_t key) {
  SDL_Surface* screen = DisplayScreen();
  if (!screen) return;
  if (Copy && (Copy->w != screen->w || Copy->h != screen->h ||
               Copy->format->BitsPerPixel != screen->format->BitsPerPixel))
    Drop();
  // A plain copy of the screen's own format: no alpha, no key, so the blit back
  // is a straight copy of every pixel.
  if (!Copy) Copy = SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE);
  else SDL_BlitSurface(screen, nullptr, Copy, nullptr);
  if (Copy) {
    SDL_SetAlpha(Copy, 0, SDL_ALPHA_OPAQUE);
    SDL_SetColorKey(Copy, 0, 0);
  }
  Key = key;
}

void TovLayerCache::Restore() const {
  SDL_Surface* screen = DisplayScreen();
  if (Copy && screen) SDL_BlitSurface(Copy, nullptr, screen, nullptr);
}

void TovLayerCache::Drop() {
  if (Copy) SDL_FreeSurface(Copy);
  Copy = nullptr;
}

uint64_t MixKey(uint64_t key, uint64_t value) {
  if (key == 0) key = 1469598103934665603ull;
  for (int i = 0; i < 8; ++i) key = (key ^ ((value >> (8 * i)) & 0xFF)) * 1099511628211ull;
  return key;
}
