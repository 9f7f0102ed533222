#include "framework/Pixels.h"

#include <SDL/SDL_gfxPrimitives.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "framework/TovSurface.h"

namespace {
// Keeps a surface's pixel memory addressable while the object lives. SDL frees
// the pixels of an RLE-encoded image and hides those of some hardware screens
// until the surface is locked; unlocking re-encodes what was written.
class PixelAccess {
 public:
  explicit PixelAccess(SDL_Surface* surface) : Surface(surface) {
    if (Surface && SDL_MUSTLOCK(Surface)) Locked = SDL_LockSurface(Surface) == 0;
  }
  ~PixelAccess() {
    if (Locked) SDL_UnlockSurface(Surface);
  }
  PixelAccess(const PixelAccess&) = delete;
  PixelAccess& operator=(const PixelAccess&) = delete;

  bool Ready() const {
    return Surface && Surface->pixels && (Locked || !SDL_MUSTLOCK(Surface)) &&
           Surface->format->BytesPerPixel >= 1 && Surface->format->BytesPerPixel <= 4;
  }

 private:
  SDL_Surface* Surface;
  bool Locked = false;
};

bool Inside(const SDL_Surface* surface, int64_t x, int64_t y) {
  return x >= 0 && y >= 0 && x < surface->w && y < surface->h;
}

uint8_t* PixelAddress(const SDL_Surface* surface, int32_t x, int32_t y) {
  return static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch +
         static_cast<ptrdiff_t>(x) * surface->format->BytesPerPixel;
}

template <int Bytes>
uint32_t ReadAt(const uint8_t* p) {
  if constexpr (Bytes == 1) return p[0];
  if constexpr (Bytes == 2) { uint16_t v; std::memcpy(&v, p, 2); return v; }
  if constexpr (Bytes == 3) return p[0] | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
  if constexpr (Bytes == 4) { uint32_t v; std::memcpy(&v, p, 4); return v; }
  return 0;
}

// Unchecked access for a surface whose PixelAccess is Ready and a position inside it.
uint32_t ReadRaw(const SDL_Surface* surface, int32_t x, int32_t y) {
  const uint8_t* p = PixelAddress(surface, x, y);
  switch (surface->format->BytesPerPixel) {
    case 1: return ReadAt<1>(p);
    case 2: return ReadAt<2>(p);
    case 3: return ReadAt<3>(p);
    case 4: return ReadAt<4>(p);
    default: return 0;
  }
}

void WriteRaw(SDL_Surface* surface, int32_t x, int32_t y, uint32_t value) {
  uint8_t* p = PixelAddress(surface, x, y);
  switch (surface->format->BytesPerPixel) {
    case 1: p[0] = static_cast<uint8_t>(value); break;
    case 2: { uint16_t v = static_cast<uint16_t>(value); std::memcpy(p, &v, 2); break; }
    case 3:
      p[0] = static_cast<uint8_t>(value);
      p[1] = static_cast<uint8_t>(value >> 8);
      p[2] = static_cast<uint8_t>(value >> 16);
      break;
    case 4: std::memcpy(p, &value, 4); break;
    default: break;
  }
}

// The counting line: step k (0-based) of a line whose major axis advances every
// step lies at major = m1 + sm * k and minor = n1 + sn * floor(k * nn / nm), with
// nm >= nn the pixel counts of the two axes. Only the steps whose major coordinate
// lies on the surface are walked, so a line running far past the surface costs no
// more than one across it. `plotStep(k)` says whether step k is drawn.
template <typename PlotStep>
void WalkLine(SDL_Surface* surface, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
              uint32_t value, PlotStep plotStep) {
  PixelAccess access(surface);
  if (!access.Ready()) return;
  const int64_t nx = std::abs(int64_t(x2) - x1) + 1, ny = std::abs(int64_t(y2) - y1) + 1;
  const bool xMajor = nx >= ny;
  const int64_t m1 = xMajor ? x1 : y1, n1 = xMajor ? y1 : x1;
  const int64_t sm = (xMajor ? x2 < x1 : y2 < y1) ? -1 : 1;
  const int64_t sn = (xMajor ? y2 < y1 : x2 < x1) ? -1 : 1;
  const int64_t nm = xMajor ? nx : ny, nn = xMajor ? ny : nx;
  const int64_t extent = xMajor ? surface->w : surface->h;

  int64_t first = sm > 0 ? -m1 : m1 - (extent - 1);
  int64_t last = sm > 0 ? extent - 1 - m1 : m1;
  first = std::max<int64_t>(first, 0);
  last = std::min<int64_t>(last, nm - 1);
  if (first > last) return;

  const __int128 progress = static_cast<__int128>(first) * nn;
  int64_t minor = n1 + sn * static_cast<int64_t>(progress / nm);
  int64_t error = static_cast<int64_t>(progress % nm);
  int64_t major = m1 + sm * first;
  for (int64_t k = first; k <= last; ++k) {
    const int64_t x = xMajor ? major : minor, y = xMajor ? minor : major;
    if (plotStep(k) && Inside(surface, x, y))
      WriteRaw(surface, static_cast<int32_t>(x), static_cast<int32_t>(y), value);
    error += nn;
    if (error >= nm) {
      error -= nm;
      minor += sn;
    }
    major += sm;
  }
}

// A region limited to its surface, with its placement moved along by what was cut.
struct Placed {
  int64_t x, y, w, h;  // region within the surface
  int64_t left, top;   // where the region's top-left lies in the common space
};

Placed PlaceRegion(const SDL_Surface* surface, const SDL_Rect* region, int32_t left,
                   int32_t top) {
  Placed p{0, 0, surface->w, surface->h, left, top};
  if (region) p = Placed{region->x, region->y, region->w, region->h, left, top};
  if (p.x < 0) p.w += p.x, p.left -= p.x, p.x = 0;
  if (p.y < 0) p.h += p.y, p.top -= p.y, p.y = 0;
  p.w = std::min<int64_t>(p.w, surface->w - p.x);
  p.h = std::min<int64_t>(p.h, surface->h - p.y);
  return p;
}

// The overlap of two placed regions: where it starts in each surface and its size.
struct Overlap {
  int64_t colA, rowA, colB, rowB, width, height;
};

Overlap FindOverlap(const Placed& pa, const Placed& pb) {
  Overlap o;
  const bool aLeft = pa.left <= pb.left, aTop = pa.top <= pb.top;
  o.colA = aLeft ? pa.x + (pb.left - pa.left) : pa.x;
  o.colB = aLeft ? pb.x : pb.x + (pa.left - pb.left);
  o.width = aLeft ? std::min(pa.left + pa.w - pb.left, pb.w) : std::min(pb.left + pb.w - pa.left, pa.w);
  o.rowA = aTop ? pa.y + (pb.top - pa.top) : pa.y;
  o.rowB = aTop ? pb.y : pb.y + (pa.top - pb.top);
  o.height = aTop ? std::min(pa.top + pa.h - pb.top, pb.h) : std::min(pb.top + pb.h - pa.top, pa.h);
  return o;
}

// Row by row from the top, each row from the left; stops at the first position
// where neither pixel is its surface's key. The pixel sizes are template
// arguments so that the inner loop compares raw values without a branch per size.
template <int BytesA, int BytesB>
bool ScanOverlap(const SDL_Surface* a, const SDL_Surface* b, const Overlap& o) {
  const uint32_t keyA = a->format->colorkey, keyB = b->format->colorkey;
  for (int64_t row = 0; row < o.height; ++row) {
    const uint8_t* pa = PixelAddress(a, int32_t(o.colA), int32_t(o.rowA + row));
    const uint8_t* pb = PixelAddress(b, int32_t(o.colB), int32_t(o.rowB + row));
    for (int64_t col = 0; col < o.width; ++col, pa += BytesA, pb += BytesB) {
      if (ReadAt<BytesA>(pa) != keyA && ReadAt<BytesB>(pb) != keyB) return true;
    }
  }
  return false;
}

template <int BytesA>
bool ScanWithA(const SDL_Surface* a, const SDL_Surface* b, const Overlap& o) {
  switch (b->format->BytesPerPixel) {
    case 1: return ScanOverlap<BytesA, 1>(a, b, o);
    case 2: return ScanOverlap<BytesA, 2>(a, b, o);
    case 3: return ScanOverlap<BytesA, 3>(a, b, o);
    default: return ScanOverlap<BytesA, 4>(a, b, o);
  }
}

// Each surface is read with its own pixel size, so surfaces of different depths
// never make the scan step outside one of them.
bool ScanOverlap(const SDL_Surface* a, const SDL_Surface* b, const Overlap& o) {
  switch (a->format->BytesPerPixel) {
    case 1: return ScanWithA<1>(a, b, o);
    case 2: return ScanWithA<2>(a, b, o);
    case 3: return ScanWithA<3>(a, b, o);
    default: return ScanWithA<4>(a, b, o);
  }
}

int32_t Clamp(int64_t value, int64_t low, int64_t high) {
  return static_cast<int32_t>(std::min(std::max(value, low), high));
}
}  // namespace

uint32_t GetPixel(SDL_Surface* surface, int32_t x, int32_t y) {
  if (!surface || !Inside(surface, x, y)) return 0;
  PixelAccess access(surface);
  return access.Ready() ? ReadRaw(surface, x, y) : 0;
}

void PutPixel(SDL_Surface* surface, int32_t x, int32_t y, uint32_t value) {
  if (!surface || !Inside(surface, x, y)) return;
  PixelAccess access(surface);
  if (access.Ready()) WriteRaw(surface, x, y, value);
}

void DrawLine(SDL_Surface* surface, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
              uint32_t value) {
  WalkLine(surface, x1, y1, x2, y2, value, [](int64_t) { return true; });
}

void DrawDashedLine(SDL_Surface* surface, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                    uint32_t value, uint8_t dash, uint8_t gap) {
  const int64_t on = std::max<int64_t>(dash, 1), period = on + gap;
  WalkLine(surface, x1, y1, x2, y2, value,
           [on, period, gap](int64_t k) { return gap == 0 || k % period < on; });
}

bool PixelCollision(SDL_Surface* a, const SDL_Rect* regionA, SDL_Surface* b,
                    const SDL_Rect* regionB, int32_t ax, int32_t ay, int32_t bx, int32_t by) {
  if (!a || !b) return false;
  const Placed pa = PlaceRegion(a, regionA, ax, ay);
  const Placed pb = PlaceRegion(b, regionB, bx, by);
  if (pa.w <= 0 || pa.h <= 0 || pb.w <= 0 || pb.h <= 0) return false;
  if (pa.left >= pb.left + pb.w || pa.left + pa.w <= pb.left || pa.top >= pb.top + pb.h ||
      pa.top + pa.h <= pb.top)
    return false;
  // Locking an RLE image decodes it, so the cheap rectangle test comes first.
  PixelAccess accessA(a);
  PixelAccess accessB(b);
  if (!accessA.Ready() || !accessB.Ready()) return false;
  return ScanOverlap(a, b, FindOverlap(pa, pb));
}

SDL_Rect MakeSdlRect(int32_t x, int32_t y, int32_t w, int32_t h) {
  SDL_Rect rect;
  rect.x = static_cast<Sint16>(Clamp(x, std::numeric_limits<Sint16>::min(),
                                     std::numeric_limits<Sint16>::max()));
  rect.y = static_cast<Sint16>(Clamp(y, std::numeric_limits<Sint16>::min(),
                                     std::numeric_limits<Sint16>::max()));
  rect.w = static_cast<Uint16>(Clamp(w, 0, std::numeric_limits<Uint16>::max()));
  rect.h = static_cast<Uint16>(Clamp(h, 0, std::numeric_limits<Uint16>::max()));
  return rect;
}

namespace {
// The rectangle cut to the surface, as inclusive corners; false when nothing is left.
bool ClipToSurface(const SDL_Surface* surface, const TovRect& rect, int32_t& x1, int32_t& y1,
                   int32_t& x2, int32_t& y2) {
  if (rect.w <= 0 || rect.h <= 0) return false;
  x1 = Clamp(rect.x, 0, surface->w);
  y1 = Clamp(rect.y, 0, surface->h);
  x2 = Clamp(int64_t(rect.x) + rect.w, 0, surface->w) - 1;
  y2 = Clamp(int64_t(rect.y) + rect.h, 0, surface->h) - 1;
  return x1 <= x2 && y1 <= y2;
}
}  // namespace

void FillRect(SDL_Surface* surface, const TovRect& rect, uint32_t value) {
  int32_t x1, y1, x2, y2;
  if (!surface || !ClipToSurface(surface, rect, x1, y1, x2, y2)) return;
  SDL_Rect area = MakeSdlRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
  SDL_FillRect(surface, &area, value);
}

namespace {
// Red, green and blue in three bytes of a 32-bit pixel with green in the middle:
// the layout of every true-colour display here.
bool ByteChannels(const SDL_PixelFormat* f) {
  return f->BytesPerPixel == 4 && f->Amask == 0 && f->Gmask == 0xFF00 &&
         ((f->Rmask == 0xFF0000 && f->Bmask == 0xFF) || (f->Rmask == 0xFF && f->Bmask == 0xFF0000));
}

// Each channel d becomes (d * (256 - a) + c * a) >> 8: exactly what SDL_gfx's
// translucent box computes, two channels at a time (red and blue share a word
// with room for the products between them), without its per-pixel overhead.
#if defined(__SSE2__)
// The same sum for four pixels at a time, one 16-bit lane per channel: d * keep
// + c * a is at most 255 * 256, so no lane overflows and the result is exact.
// The fourth byte of every pixel comes out 0, as from the scalar sum.
int32_t BlendFourAtATime(uint32_t* row, int32_t x1, int32_t x2, uint32_t colour, uint32_t a) {
  const __m128i keep = _mm_set1_epi16(int16_t(256 - a));
  const __m128i add = _mm_setr_epi16(int16_t((colour & 0xFF) * a), int16_t(((colour >> 8) & 0xFF) * a),
                                     int16_t(((colour >> 16) & 0xFF) * a), 0, int16_t((colour & 0xFF) * a),
                                     int16_t(((colour >> 8) & 0xFF) * a), int16_t(((colour >> 16) & 0xFF) * a), 0);
  const __m128i zero = _mm_setzero_si128(), rgb = _mm_set1_epi32(0x00FFFFFF);
  int32_t x = x1;
  for (; x + 3 <= x2; x += 4) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
    __m128i lo = _mm_unpacklo_epi8(p, zero), hi = _mm_unpackhi_epi8(p, zero);
    lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(lo, keep), add), 8);
    hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(hi, keep), add), 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_and_si128(_mm_packus_epi16(lo, hi), rgb));
  }
  return x;
}
#endif

void BlendRows(SDL_Surface* surface, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t colour,
               uint8_t alpha) {
  const uint32_t a = alpha, keep = 256 - a;
  const uint32_t addRB = (colour & 0xFF00FF) * a, addG = (colour & 0x00FF00) * a;
  for (int32_t y = y1; y <= y2; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + size_t(y) * surface->pitch);
    int32_t first = x1;
#if defined(__SSE2__)
    first = BlendFourAtATime(row, x1, x2, colour, a);
#endif
    for (int32_t x = first; x <= x2; ++x) {
      const uint32_t p = row[x];
      const uint32_t rb = (((p & 0xFF00FF) * keep + addRB) >> 8) & 0xFF00FF;
      const uint32_t g = (((p & 0x00FF00) * keep + addG) >> 8) & 0x00FF00;
      row[x] = rb | g;
    }
  }
}
}  // namespace

void FillBoxAlpha(SDL_Surface* surface, const TovRect& rect, TovColor color, uint8_t alpha) {
  int32_t x1, y1, x2, y2;
  if (!surface || !ClipToSurface(surface, rect, x1, y1, x2, y2)) return;
  if (alpha != SDL_ALPHA_OPAQUE && ByteChannels(surface->format)) {
    PixelAccess access(surface);
    if (access.Ready()) {
      BlendRows(surface, x1, y1, x2, y2, SDL_MapRGB(surface->format, color.r, color.g, color.b), alpha);
      return;
    }
  }
  boxRGBA(surface, static_cast<Sint16>(x1), static_cast<Sint16>(y1), static_cast<Sint16>(x2),
          static_cast<Sint16>(y2), color.r, color.g, color.b, alpha);
}

void FillBoxAlpha(const TovRect& rect, TovColor color, uint8_t alpha) {
  TovSurface* display = Display();
  if (display) FillBoxAlpha(display->Screen, rect, color, alpha);
}

void DrawScreenBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TovColor color, uint8_t alpha) {
  FillBoxAlpha(MakeRect(x1, y1, int32_t(int64_t(x2) - x1 + 1), int32_t(int64_t(y2) - y1 + 1)), color, alpha);
}

void DrawScreenLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TovColor color) {
  TovSurface* display = Display();
  if (display && display->Screen) DrawLine(display->Screen, x1, y1, x2, y2, MapColor(display, color));
}

void FillScreenRect(const TovRect& rect, TovColor color) {
  TovSurface* display = Display();
  if (display && display->Screen) FillRect(display->Screen, rect, MapColor(display, color));
}

bool CopyPixels(SDL_Surface* source, const TovRect& region, SDL_Surface* target, int32_t x, int32_t y) {
  if (!source || !target) return false;
  const SDL_PixelFormat *sf = source->format, *tf = target->format;
  if (sf->BytesPerPixel != tf->BytesPerPixel || sf->Rmask != tf->Rmask || sf->Gmask != tf->Gmask ||
      sf->Bmask != tf->Bmask || sf->BytesPerPixel < 1 || sf->BytesPerPixel > 4)
    return false;
  // Source region within the source, the destination moving with its left/top cut.
  int64_t sx = region.x, sy = region.y, w = region.w, h = region.h, dx = x, dy = y;
  if (sx < 0) { w += sx; dx -= sx; sx = 0; }
  if (sy < 0) { h += sy; dy -= sy; sy = 0; }
  w = std::min<int64_t>(w, source->w - sx);
  h = std::min<int64_t>(h, source->h - sy);
  // Then within the target's clip rectangle, the source moving with the cut.
  const SDL_Rect& clip = target->clip_rect;
  if (dx < clip.x) { w -= clip.x - dx; sx += clip.x - dx; dx = clip.x; }
  if (dy < clip.y) { h -= clip.y - dy; sy += clip.y - dy; dy = clip.y; }
  w = std::min<int64_t>(w, int64_t(clip.x) + clip.w - dx);
  h = std::min<int64_t>(h, int64_t(clip.y) + clip.h - dy);
  if (w <= 0 || h <= 0) return true;
  PixelAccess from(source), to(target);
  if (!from.Ready() || !to.Ready()) return false;
  const int bpp = sf->BytesPerPixel;
  const auto* src = static_cast<const uint8_t*>(source->pixels) + sy * source->pitch + sx * bpp;
  auto* dst = static_cast<uint8_t*>(target->pixels) + dy * target->pitch + dx * bpp;
  for (int64_t row = 0; row < h; ++row) std::memcpy(dst + row * target->pitch, src + row * source->pitch, size_t(w) * bpp);
  return true;
}
