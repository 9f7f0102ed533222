#include "framework/TovPresenter.h"

#include <algorithm>
#include <cstring>

namespace {
// Beyond this share of the window (in per cent) one whole update is cheaper than
// many pieces.
constexpr uint64_t kWholeShare = 60;
// Beyond this share a frame's changes likely recur in the next frames (a game
// scrolling its lower half): reading two frames to find them then costs the
// program more than sending the frames whole, so a run of whole frames starts.
constexpr uint64_t kRunShare = 40;

bool SameShape(const SDL_Surface* a, const SDL_Surface* b) {
  return a && b && a->w == b->w && a->h == b->h && a->pitch == b->pitch &&
         a->format->BytesPerPixel == b->format->BytesPerPixel;
}

uint64_t Word(const uint8_t* p) {
  uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// First and last differing byte of two rows of n bytes; false when they are equal.
// The ends are found eight bytes at a time, then byte by byte within the word.
bool DifferingSpan(const uint8_t* a, const uint8_t* b, size_t n, size_t& first, size_t& last) {
  if (std::memcmp(a, b, n) == 0) return false;
  constexpr size_t kWord = sizeof(uint64_t);
  first = 0;
  while (first + kWord <= n && Word(a + first) == Word(b + first)) first += kWord;
  while (a[first] == b[first]) ++first;
  last = n;
  while (last >= first + kWord && Word(a + last - kWord) == Word(b + last - kWord)) last -= kWord;
  --last;
  while (a[last] == b[last]) --last;
  return true;
}
}  // namespace

TovPresenter::~TovPresenter() {
  if (Last) SDL_FreeSurface(Last);
}

void TovPresenter::KeepWhole(SDL_Surface* screen) {
  if (!SameShape(Last, screen)) {
    if (Last) SDL_FreeSurface(Last);
    Last = SDL_CreateRGBSurface(SDL_SWSURFACE, screen->w, screen->h, screen->format->BitsPerPixel,
                                screen->format->Rmask, screen->format->Gmask, screen->format->Bmask, 0);
    if (Last && Last->pitch != screen->pitch) {
      SDL_FreeSurface(Last);
      Last = nullptr;
    }
  }
  if (Last) std::memcpy(Last->pixels, screen->pixels, size_t(screen->pitch) * screen->h);
  Whole = Last == nullptr;
}

bool TovPresenter::Compare(SDL_Surface* screen) {
  Changed.clear();
  MostlyChanged = false;
  if (Whole || !SameShape(Last, screen)) {
    KeepWhole(screen);
    return true;
  }
  const int bpp = screen->format->BytesPerPixel;
  const size_t rowBytes = size_t(screen->w) * bpp;
  uint64_t area = 0;
  for (int top = 0; top < screen->h; top += kBandRows) {
    const int rows = std::min(kBandRows, screen->h - top);
    size_t lo = rowBytes, hi = 0;
    for (int y = top; y < top + rows; ++y) {
      auto* now = static_cast<uint8_t*>(screen->pixels) + size_t(y) * screen->pitch;
      auto* before = static_cast<uint8_t*>(Last->pixels) + size_t(y) * Last->pitch;
      size_t first, last;
      if (!DifferingSpan(now, before, rowBytes, first, last)) continue;
      lo = std::min(lo, first);
      hi = std::max(hi, last);
      std::memcpy(before + first, now + first, last - first + 1);
    }
    if (lo > hi) continue;
    const int x = int(lo / bpp), right = int(hi / bpp);
    Changed.push_back({Sint16(x), Sint16(top), Uint16(right - x + 1), Uint16(rows)});
    area += uint64_t(right - x + 1) * rows;
  }
  const uint64_t window = uint64_t(screen->w) * screen->h;
  MostlyChanged = area * 100 > window * kRunShare;
  return area * 100 > window * kWholeShare;
}

bool TovPresenter::Prepare(SDL_Surface* screen) {
  if (WholeFramesLeft > 0) {
    // The kept copy goes stale: the run ends with a fresh one (Whole).
    --WholeFramesLeft;
    Changed.clear();
    Whole = true;
    return true;
  }
  const bool whole = Compare(screen);
  if (MostlyChanged) WholeFramesLeft = kWholeRun - 1;
  return whole;
}

void TovPresenter::Present(SDL_Surface* screen) {
  LastUnchanged = false;
  if (!screen) return;
  // A real page flip shows the other buffer: it must go out as a whole.
  bool flips = (screen->flags & SDL_HWSURFACE) && (screen->flags & SDL_DOUBLEBUF);
  if (flips || SDL_MUSTLOCK(screen)) {
    SDL_Flip(screen);
    LastSentPixels = uint64_t(screen->w) * screen->h;
    Whole = true;
    WholeFramesLeft = 0;
    return;
  }
  if (Prepare(screen)) {
    SDL_UpdateRect(screen, 0, 0, 0, 0);
    LastSentPixels = uint64_t(screen->w) * screen->h;
    return;
  }
  LastSentPixels = 0;
  for (const SDL_Rect& r : Changed) LastSentPixels += uint64_t(r.w) * r.h;
  LastUnchanged = Changed.empty();
  if (!Changed.empty()) SDL_UpdateRects(screen, int(Changed.size()), Changed.data());
}
