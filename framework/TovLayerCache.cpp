#include "framework/TovLayerCache.h"

#include <SDL/SDL.h>

#include <cstring>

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

// SDL's copy blit streams rows with 8-byte non-temporal stores, several times
// slower than the C library's copy and leaving the screen out of the cache that
// the rest of the frame then blends into; equal formats copy row by row instead.
void TovLayerCache::Restore() const {
  SDL_Surface* screen = DisplayScreen();
  if (!Copy || !screen) return;
  bool same = Copy->w == screen->w && Copy->h == screen->h &&
              Copy->format->BitsPerPixel == screen->format->BitsPerPixel &&
              Copy->format->Rmask == screen->format->Rmask && Copy->format->Gmask == screen->format->Gmask &&
              Copy->format->Bmask == screen->format->Bmask;
  if (!same || SDL_LockSurface(screen) < 0) {
    SDL_BlitSurface(Copy, nullptr, screen, nullptr);
    return;
  }
  const size_t row = size_t(screen->w) * screen->format->BytesPerPixel;
  const auto* from = static_cast<const uint8_t*>(Copy->pixels);
  auto* to = static_cast<uint8_t*>(screen->pixels);
  if (Copy->pitch == screen->pitch) {
    std::memcpy(to, from, size_t(screen->pitch) * screen->h);
  } else {
    for (int y = 0; y < screen->h; ++y) std::memcpy(to + size_t(y) * screen->pitch, from + size_t(y) * Copy->pitch, row);
  }
  SDL_UnlockSurface(screen);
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
