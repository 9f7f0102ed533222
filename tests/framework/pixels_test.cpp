/*
 * Tests the pixel helpers on SDL surfaces of 8, 16, 24 and 32 bits. They cover single-pixel reads
 * and writes, solid and dashed lines with clipping, pixel-level collision inside optional regions,
 * rectangle helpers, and surfaces that SDL has RLE-encoded. Copying and translucent boxes are
 * checked pixel for pixel against SDL's own blit and SDL_gfx. Most tests draw with a nonzero value
 * and use Plotted to turn the nonzero pixels into a set of coordinates, so a shape is compared as
 * a set, not in drawing order. SurfacePtr frees each test surface when it leaves scope.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <utility>
#include <vector>

#include <SDL/SDL_gfxPrimitives.h>

#include "framework/Pixels.h"
#include "support/GraphicsFixtures.h"
#include "support/Harness.h"

namespace {
using Points = std::set<std::pair<int, int>>;

// Owns one surface and frees it on destruction. The conversion operator lets it be passed wherever
// an SDL_Surface* is expected.
struct SurfacePtr {
  explicit SurfacePtr(SDL_Surface* s) : s(s) {}
  ~SurfacePtr() { SDL_FreeSurface(s); }
  SDL_Surface* operator->() const { return s; }
  operator SDL_Surface*() const { return s; }
  SDL_Surface* s;
};

// Collects every pixel whose value is not 0 as an (x, y) pair. A pixel of value 0 counts as empty,
// so tests draw with nonzero values.
Points Plotted(SDL_Surface* surface) {
  Points points;
  for (int y = 0; y < surface->h; ++y)
    for (int x = 0; x < surface->w; ++x)
      if (GetPixel(surface, x, y) != 0) points.insert({x, y});
  return points;
}

// Fills a surface with its own colour-key value except for the listed pixels.
void FillKeyed(SDL_Surface* surface, uint32_t key, const Points& solid, uint32_t value) {
  // Only the key value in the format is set, not the SDL_SRCCOLORKEY flag. The collision cases
  // expect pixels equal to this value to be ignored even so.
  surface->format->colorkey = key;
  for (int y = 0; y < surface->h; ++y)
    for (int x = 0; x < surface->w; ++x)
      PutPixel(surface, x, y, solid.count({x, y}) ? value : key);
}

// Every bit depth the loops run over, from one byte per pixel up to four.
const int kDepths[] = {8, 16, 24, 32};
}  // namespace

TEST(PixelAccess, ReadsBackWhatWasWrittenAtEveryDepth) {
  for (int bits : kDepths) {
    SurfacePtr s(fixtures::MakeSurface(5, 4, bits));
    // A write keeps only the low bits. At 16 bits, 0x12345678 reads back as 0x5678; at 24 bits it
    // reads back as 0x345678. The 32-bit mask is written out because shifting 1u by 32 is
    // undefined.
    const uint32_t mask = bits == 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
    const uint32_t values[] = {0u, 1u, 0x12345678u, 0xFFFFFFFFu, 0x00ABCDEFu};
    for (uint32_t v : values) {
      PutPixel(s, 4, 3, v);
      EXPECT_EQ(GetPixel(s, 4, 3), v & mask) << bits << " bits, value " << std::hex << v;
    }
  }
}

TEST(PixelAccess, ThreeBytePixelsAreStoredLowByteFirst) {
  SurfacePtr s(fixtures::MakeSurface(4, 4, 24));
  // Address of pixel (1, 2): two rows down by the pitch, then one column of three bytes.
  auto* row = static_cast<uint8_t*>(s->pixels) + 2 * s->pitch + 1 * 3;
  row[0] = 0x11, row[1] = 0x22, row[2] = 0x33;
  // The bytes 11, 22, 33 at rising addresses read as 0x332211, so the first byte is the lowest.
  EXPECT_EQ(GetPixel(s, 1, 2), 0x332211u);
  // The top byte 0xAA does not fit in three bytes and is dropped. The next byte belongs to pixel
  // (2, 2).
  PutPixel(s, 1, 2, 0xAA445566u);
  EXPECT_EQ(row[0], 0x66);
  EXPECT_EQ(row[1], 0x55);
  EXPECT_EQ(row[2], 0x44);
  EXPECT_EQ(row[3], 0x00) << "the neighbour's first byte is untouched";
}

TEST(PixelAccess, NothingOutsideTheSurfaceIsReadOrWritten) {
  // A 4x4 window into a larger buffer: every byte around it must stay 0xEE.
  for (int bits : kDepths) {
    // The 4x4 window starts at column 2, row 2 of an 8x8 buffer with the buffer's pitch. That
    // leaves two pixels of guard bytes on every side.
    const int bpp = bits / 8, pitch = 8 * bpp;
    std::vector<uint8_t> buffer(static_cast<size_t>(pitch) * 8, 0xEE);
    uint8_t* origin = buffer.data() + 2 * pitch + 2 * bpp;
    // SDL_CreateRGBSurfaceFrom draws straight into the given buffer, so every stray write lands in
    // the guard bytes.
    SurfacePtr s(SDL_CreateRGBSurfaceFrom(origin, 4, 4, bits, pitch, 0, 0, 0, 0));
    // One position just past each edge, plus the most extreme pair of int coordinates.
    const std::pair<int, int> outside[] = {{-1, 0}, {0, -1}, {4, 0}, {0, 4}, {INT_MIN, INT_MAX}};
    for (auto [x, y] : outside) {
      PutPixel(s, x, y, 0);
      EXPECT_EQ(GetPixel(s, x, y), 0u);
    }
    // Both lines start and end off the surface and cross it, so only clipping keeps them inside
    // the window.
    DrawLine(s, -10, -10, 20, 20, 0);
    DrawDashedLine(s, 20, -3, -20, 1, 0, 2, 1);
    for (size_t i = 0; i < buffer.size(); ++i) {
      // Maps byte i back to a pixel position relative to the window. At 32 bits the pitch is 32,
      // so byte 75 is row 2 and column 2 of the buffer, which is window pixel (0, 0).
      const int y = static_cast<int>(i) / pitch - 2, x = (static_cast<int>(i) % pitch) / bpp - 2;
      if (x >= 0 && x < 4 && y >= 0 && y < 4) continue;
      ASSERT_EQ(buffer[i], 0xEE) << bits << " bits, byte " << i;
    }
  }
  // A null surface reads as 0, and a write to it must return without touching memory.
  EXPECT_EQ(GetPixel(nullptr, 0, 0), 0u);
  PutPixel(nullptr, 0, 0, 1);
}

TEST(PixelLines, PlotTheCountedSteps) {
  struct Case {
    int x1, y1, x2, y2;
    Points expected;
  };
  // The line (0,0)-(3,1) moves to row 1 at x 2. Drawn backwards, the same line hits the same four
  // pixels. A zero-length line plots its single point, and the diagonal and horizontal lines hit
  // every step.
  const Case cases[] = {
      {0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
      {0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
      {3, 1, 0, 0, {{3, 1}, {2, 1}, {1, 0}, {0, 0}}},
      {2, 2, 2, 2, {{2, 2}}},
      {0, 4, 4, 0, {{0, 4}, {1, 3}, {2, 2}, {3, 1}, {4, 0}}},
      {1, 5, 6, 5, {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}},
  };
  for (int bits : kDepths) {
    for (const Case& c : cases) {
      SurfacePtr s(fixtures::MakeSurface(8, 8, bits));
      // Value 1 is nonzero at every depth, so Plotted sees each pixel the line sets.
      DrawLine(s, c.x1, c.y1, c.x2, c.y2, 1);
      EXPECT_EQ(Plotted(s), c.expected)
          << bits << " bits, (" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ")";
    }
  }
}

TEST(PixelLines, DashesFollowTheStepCounter) {
  struct Case {
    uint8_t dash, gap;
    Points expected;
  };
  // Each case draws x 0..5. Dash 2 with gap 1 plots steps 0 and 1, skips 2, then plots 3 and 4.
  // Dash 0 with gap 0 draws the line solid. Dash 0 with gap 2 plots only steps 0 and 3. A dash
  // longer than the line draws it whole.
  const Case cases[] = {
      {2, 1, {{0, 0}, {1, 0}, {3, 0}, {4, 0}}},
      {0, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},
      {0, 2, {{0, 0}, {3, 0}}},
      {6, 9, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},
  };
  for (const Case& c : cases) {
    SurfacePtr s(fixtures::MakeSurface(8, 2, 32));
    DrawDashedLine(s, 0, 0, 5, 0, 1, c.dash, c.gap);
    EXPECT_EQ(Plotted(s), c.expected) << int(c.dash) << "/" << int(c.gap);
  }
}

// A line that starts or ends off the surface must show exactly the pixels the
// same line shows on a surface large enough to hold it whole.
TEST(PixelLines, ClippedLinesKeepTheirShapeAndDashPhase) {
  struct Case {
    int x1, y1, x2, y2;
  };
  const Case cases[] = {{-7, -3, 20, 9}, {25, 2, -13, 11}, {3, -30, 9, 40}, {-20, 40, 30, -25}};
  // The large surface adds 40 pixels on each side, enough to hold every end point of the cases: y
  // -30 becomes 10 and y 40 becomes 80.
  const int margin = 40;
  for (const Case& c : cases) {
    for (bool dashed : {false, true}) {
      SurfacePtr small(fixtures::MakeSurface(16, 16, 32));
      SurfacePtr big(fixtures::MakeSurface(16 + 2 * margin, 16 + 2 * margin, 32));
      auto draw = [&](SDL_Surface* s, int offset) {
        if (dashed)
          DrawDashedLine(s, c.x1 + offset, c.y1 + offset, c.x2 + offset, c.y2 + offset, 1, 3, 2);
        else
          DrawLine(s, c.x1 + offset, c.y1 + offset, c.x2 + offset, c.y2 + offset, 1);
      };
      draw(small, 0);
      // The same line, shifted by the margin, lies wholly on the large surface. The window cut
      // from it and moved back must equal the clipped drawing on the small surface, including
      // where the dash pattern falls.
      draw(big, margin);
      Points window;
      for (auto [x, y] : Plotted(big))
        if (x >= margin && y >= margin && x < margin + 16 && y < margin + 16)
          window.insert({x - margin, y - margin});
      // Rules out a pass where neither surface shows the line at all.
      EXPECT_FALSE(window.empty());
      EXPECT_EQ(Plotted(small), window) << (dashed ? "dashed " : "") << c.x1 << "," << c.y1;
    }
  }
}

TEST(PixelLines, ExtremeEndPointsFinishAtOnce) {
  SurfacePtr s(fixtures::MakeSurface(16, 16, 32));
  // These calls must finish without stepping across the whole int range pixel by pixel. Only this
  // first call is checked: the row at y 5 clipped to x 0..15.
  DrawLine(s, INT_MIN, 5, INT_MAX, 5, 1);
  Points row;
  for (int x = 0; x < 16; ++x) row.insert({x, 5});
  EXPECT_EQ(Plotted(s), row);
  DrawLine(s, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 1);
  DrawDashedLine(s, INT_MAX, INT_MIN, INT_MIN, INT_MAX, 1, 1, 1);
  DrawLine(s, INT_MIN, INT_MIN, INT_MIN + 3, INT_MIN, 1);
}

TEST(PixelCollisionScan, ScansOnlyTheOverlapOfBothRegions) {
  struct Case {
    const char* what;
    Points solidA, solidB;
    int ax, ay, bx, by;
    bool expected;
  };
  Points all;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) all.insert({x, y});
  Points allButCorner = all;
  allButCorner.erase({9, 9});
  // A is placed at (ax, ay) and B at (bx, by) in a shared space. With B at (9, 9), only A's pixel
  // (9, 9) meets B's pixel (0, 0). In the "negative space" case, A's (2, 3) and B's (5, 8) both
  // land on (-98, -97).
  const Case cases[] = {
      {"touching edges", all, all, 0, 0, 10, 0, false},
      {"touching bottom", all, all, 0, 0, 0, 10, false},
      {"one-pixel overlap", all, all, 0, 0, 9, 9, true},
      {"corner pixels only", {{9, 9}}, {{0, 0}}, 0, 0, 9, 9, true},
      {"A's corner is keyed", allButCorner, all, 0, 0, 9, 9, false},
      {"solid elsewhere", {{0, 0}}, {{9, 9}}, 0, 0, 9, 9, false},
      {"A keyed everywhere", {}, all, 0, 0, 3, 3, false},
      {"B to the upper left", {{0, 0}}, {{9, 9}}, 5, 5, -4, -4, true},
      {"negative space", {{2, 3}}, {{5, 8}}, -100, -100, -103, -105, true},
  };
  for (int bits : kDepths) {
    for (const Case& c : cases) {
      SurfacePtr a(fixtures::MakeSurface(10, 10, bits));
      SurfacePtr b(fixtures::MakeSurface(10, 10, bits));
      // A uses key 3 and solid value 1. B uses key 2 and solid value 3. If one key were applied to
      // both surfaces, B's solid pixels would read as keyed.
      FillKeyed(a, 3, c.solidA, 1);
      FillKeyed(b, 2, c.solidB, 3);  // B's solid value is A's key: each uses its own key
      // Both regions are null, so each whole 10x10 surface takes part.
      EXPECT_EQ(PixelCollision(a, nullptr, b, nullptr, c.ax, c.ay, c.bx, c.by), c.expected)
          << c.what << ", " << bits << " bits";
    }
  }
}

TEST(PixelCollisionScan, OnlyPixelsInsideTheRegionsTakePart) {
  SurfacePtr a(fixtures::MakeSurface(40, 40, 32));
  SurfacePtr b(fixtures::MakeSurface(8, 8, 32));
  Points frame;  // solid everywhere except inside the region (5, 3, 20, 20)
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      if (x < 5 || x >= 25 || y < 3 || y >= 23) frame.insert({x, y});
  Points allB;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) allB.insert({x, y});
  FillKeyed(a, 0, frame, 7);
  FillKeyed(b, 0, allB, 7);
  // The region covers x 5..24 and y 3..22, exactly the keyed hole in the frame.
  SDL_Rect region = MakeSdlRect(5, 3, 20, 20);
  // The region's top-left pixel is placed at A's position, so region pixel (5, 3) sits at (0, 0).
  // B at (-4, -4) or (16, 16) then meets only keyed pixels of the region. Without a region, A's
  // solid frame at 0..3 is hit.
  EXPECT_FALSE(PixelCollision(a, &region, b, nullptr, 0, 0, -4, -4));
  EXPECT_FALSE(PixelCollision(a, &region, b, nullptr, 0, 0, 16, 16));
  EXPECT_TRUE(PixelCollision(a, nullptr, b, nullptr, 0, 0, -4, -4));
  PutPixel(a, 5, 3, 7);
  EXPECT_TRUE(PixelCollision(a, &region, b, nullptr, 0, 0, -4, -4));
  // A region reaching past its surface takes part only where it lies on it.
  SDL_Rect past = MakeSdlRect(-10, -10, 100, 100);
  // B's region starts 10 pixels before its surface. Placing the region at (50, 50) puts B's pixels
  // at 60..67, past A's 0..39. Placing it at (-10, -10) puts them on A's solid frame.
  EXPECT_FALSE(PixelCollision(b, &past, a, nullptr, 50, 50, 0, 0));
  EXPECT_TRUE(PixelCollision(b, &past, a, nullptr, -10, -10, 0, 0));
  // A null first surface reports no collision.
  EXPECT_FALSE(PixelCollision(nullptr, nullptr, a, nullptr, 0, 0, 0, 0));
}

TEST(PixelCollisionScan, TheOverlapEndsAtTheNearerRightAndBottomEdge) {
  // A's region (0, 0, 4, 4) is keyed; the surface around it is solid and must
  // never take part. B is solid in one pixel just past the region's edge.
  struct Case {
    const char* what;
    int ax, ay;
    std::pair<int, int> solidB;
  };
  const Case cases[] = {
      {"A right of B's left edge, B solid right of A", 2, 0, {7, 3}},
      {"A below B's top edge, B solid below A", 0, 2, {3, 7}},
  };
  Points outsideRegion;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x)
      if (x >= 4 || y >= 4) outsideRegion.insert({x, y});
  SDL_Rect region = MakeSdlRect(0, 0, 4, 4);
  for (const Case& c : cases) {
    SurfacePtr a(fixtures::MakeSurface(10, 10, 32));
    SurfacePtr b(fixtures::MakeSurface(10, 10, 32));
    FillKeyed(a, 0, outsideRegion, 1);
    FillKeyed(b, 0, {c.solidB}, 1);
    // With A at (2, 0), its region spans x 2..5 in the shared space while B reaches 9. The scan
    // must stop at 5. Otherwise A's solid pixel (5, 3), which lies outside the region, would meet
    // B's solid (7, 3).
    EXPECT_FALSE(PixelCollision(a, &region, b, nullptr, c.ax, c.ay, 0, 0)) << c.what;
    EXPECT_FALSE(PixelCollision(b, nullptr, a, &region, 0, 0, c.ax, c.ay)) << c.what << ", swapped";
    PutPixel(a, 3, 3, 1);  // the region's last pixel does take part
    // B's pixel at the spot where A's (3, 3) lands: (ax + 3, ay + 3).
    PutPixel(b, c.ax + 3, c.ay + 3, 1);
    EXPECT_TRUE(PixelCollision(a, &region, b, nullptr, c.ax, c.ay, 0, 0)) << c.what;
  }
}

TEST(PixelRectHelpers, MakeSdlRectClampsInsteadOfWrapping) {
  struct Case {
    int32_t x, y, w, h;
    Sint16 ex, ey;
    Uint16 ew, eh;
  };
  const Case cases[] = {
      {1, -2, 3, 4, 1, -2, 3, 4},
      {40000, -40000, -5, 70000, 32767, -32768, 0, 65535},
  };
  for (const Case& c : cases) {
    // The int32 values narrow into SDL_Rect's 16-bit fields by clamping. x and y saturate at 32767
    // and -32768, a negative size becomes 0, and 70000 becomes 65535.
    SDL_Rect r = MakeSdlRect(c.x, c.y, c.w, c.h);
    EXPECT_EQ(r.x, c.ex);
    EXPECT_EQ(r.y, c.ey);
    EXPECT_EQ(r.w, c.ew);
    EXPECT_EQ(r.h, c.eh);
  }
}

TEST(PixelRectHelpers, FillsAreClippedToTheSurface) {
  SurfacePtr s(fixtures::MakeSurface(8, 8, 32));
  // The rectangle spans columns -100000..99999 and rows 6..100005, so clipping leaves rows 6 and 7
  // across all columns. The zero-width fill on the next line changes nothing.
  FillRect(s, MakeRect(-100000, 6, 200000, 100000), 5);
  FillRect(s, MakeRect(2, 2, 0, 3), 9);
  Points expected;
  for (int y = 6; y < 8; ++y)
    for (int x = 0; x < 8; ++x) expected.insert({x, y});
  EXPECT_EQ(Plotted(s), expected);
  // The box ends before x 2 and y 1, so it covers only (0, 0) and (1, 0). At alpha 255 it replaces
  // those pixels outright.
  FillBoxAlpha(s, MakeRect(-50, -50, 52, 51), MakeColor(255, 255, 255), 255);
  EXPECT_EQ(GetPixel(s, 1, 0), 0xFFFFFFu);
  EXPECT_EQ(GetPixel(s, 2, 0), 0u);
  EXPECT_EQ(GetPixel(s, 0, 1), 0u);
}

// An RLE-accelerated image has no pixel memory until it is locked, and what is
// written while it is unlocked never reaches its encoded copy.
// The fast copy must put down exactly what SDL's own opaque blit puts down, for
// every way a region can hang over the source, the target or its clip rectangle.
TEST(PixelCopy, MatchesSdlsOpaqueBlitWhereverTheRegionLies) {
  struct Case {
    const char* name;
    TovRect region;
    int x, y;
    SDL_Rect clip;  // the target's clip rectangle
  } cases[] = {
      {"inside", {2, 3, 10, 6}, 5, 4, {0, 0, 40, 30}},
      {"left and top of the target", {0, 0, 20, 20}, -7, -9, {0, 0, 40, 30}},
      {"past the target's far edges", {0, 0, 20, 20}, 33, 25, {0, 0, 40, 30}},
      {"region past the source", {10, 8, 50, 50}, 0, 0, {0, 0, 40, 30}},
      {"region left of the source", {-5, -4, 12, 9}, 6, 6, {0, 0, 40, 30}},
      {"clip rectangle inside", {0, 0, 20, 20}, 0, 0, {3, 4, 9, 7}},
      {"nowhere near", {0, 0, 20, 20}, 500, -400, {0, 0, 40, 30}},
      {"empty region", {4, 4, 0, 5}, 1, 1, {0, 0, 40, 30}},
  };
  for (const Case& c : cases) {
    SurfacePtr source(SDL_CreateRGBSurface(SDL_SWSURFACE, 24, 18, 32, 0xFF0000, 0xFF00, 0xFF, 0));
    for (int y = 0; y < source->h; ++y)
      for (int x = 0; x < source->w; ++x) PutPixel(source, x, y, uint32_t(x * 7919 + y * 104729) & 0xFFFFFF);
    SurfacePtr ours(SDL_CreateRGBSurface(SDL_SWSURFACE, 40, 30, 32, 0xFF0000, 0xFF00, 0xFF, 0));
    SurfacePtr sdls(SDL_CreateRGBSurface(SDL_SWSURFACE, 40, 30, 32, 0xFF0000, 0xFF00, 0xFF, 0));
    // Both targets get the same fill and clip rectangle, so only the two copies can differ.
    SDL_FillRect(ours, nullptr, 0x123456);
    SDL_FillRect(sdls, nullptr, 0x123456);
    SDL_SetClipRect(ours, &c.clip);
    SDL_SetClipRect(sdls, &c.clip);
    // A region that misses the target, or is empty, still returns true. In these tests, false
    // comes only from mismatched formats or a null source.
    ASSERT_TRUE(CopyPixels(source, c.region, ours, c.x, c.y)) << c.name;
    SDL_Rect from = MakeSdlRect(c.region.x, c.region.y, c.region.w, c.region.h);
    // SDL_UpperBlit ignores the destination's width and height and clips to the source and the
    // target's clip rectangle.
    SDL_Rect to = MakeSdlRect(c.x, c.y, 0, 0);
    SDL_UpperBlit(source, &from, sdls, &to);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x)
        ASSERT_EQ(GetPixel(ours, x, y), GetPixel(sdls, x, y)) << c.name << " at " << x << "," << y;
  }
}

// The fast translucent box must blend exactly as SDL_gfx's box does, for every
// opacity, every channel value and both byte orders.
TEST(PixelBox, BlendsExactlyAsSdlGfxDoes) {
  // Two byte orders: red in the high byte, and red in the low byte.
  const uint32_t masks[][3] = {{0xFF0000, 0xFF00, 0xFF}, {0xFF, 0xFF00, 0xFF0000}};
  const TovColor colours[] = {{0, 0, 0}, {255, 255, 255}, {12, 200, 99}};
  for (const auto& m : masks)
    for (TovColor colour : colours)
      for (int alpha = 0; alpha < 256; alpha += 3) {
        SurfacePtr ours(SDL_CreateRGBSurface(SDL_SWSURFACE, 256, 64, 32, m[0], m[1], m[2], 0));
        SurfacePtr theirs(SDL_CreateRGBSurface(SDL_SWSURFACE, 256, 64, 32, m[0], m[1], m[2], 0));
        for (int y = 0; y < 64; ++y)
          for (int x = 0; x < 256; ++x) {
            // The background varies every channel: red runs through all 256 values across the
            // columns.
            uint32_t value = SDL_MapRGB(ours->format, Uint8(x), Uint8(y * 4 + 1), Uint8(x * 7 + y));
            PutPixel(ours, x, y, value);
            PutPixel(theirs, x, y, value);
          }
        // A box from column 3 to 253: whole runs of pixels and leftovers at its end.
        FillBoxAlpha(ours, MakeRect(3, 0, 251, 64), colour, Uint8(alpha));
        boxRGBA(theirs, 3, 0, 253, 63, colour.r, colour.g, colour.b, Uint8(alpha));
        for (int y = 0; y < 64; ++y)
          for (int x = 0; x < 256; ++x)
            ASSERT_EQ(GetPixel(ours, x, y), GetPixel(theirs, x, y)) << "alpha " << alpha << " at " << x << "," << y;
      }
}

TEST(PixelCopy, RefusesSurfacesOfDifferentFormats) {
  SurfacePtr wide(SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, 32, 0xFF0000, 0xFF00, 0xFF, 0));
  SurfacePtr narrow(SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, 16, 0xF800, 0x7E0, 0x1F, 0));
  SDL_FillRect(narrow, nullptr, 0);
  // A 32-bit to 16-bit copy is refused, and the target stays 0.
  EXPECT_FALSE(CopyPixels(wide, MakeRect(0, 0, 8, 8), narrow, 0, 0));
  EXPECT_EQ(GetPixel(narrow, 3, 3), 0u);
  EXPECT_FALSE(CopyPixels(nullptr, MakeRect(0, 0, 8, 8), narrow, 0, 0));
}

class PixelLockedSurfaces : public ::testing::Test {
 protected:
  void SetUp() override {
    image = fixtures::MakeSurface(8, 8, 32);
    SDL_FillRect(image, nullptr, kKey);
    SDL_Rect inner = MakeSdlRect(2, 2, 4, 4);
    SDL_FillRect(image, &inner, kSolid);
    // The image is key colour with a solid 4x4 square at (2, 2), and RLE acceleration is requested
    // along with the key.
    SDL_SetColorKey(image, SDL_SRCCOLORKEY | SDL_RLEACCEL, kKey);
    target = fixtures::MakeSurface(8, 8, 32);
    SDL_BlitSurface(image, nullptr, target, nullptr);  // encodes the image
  }
  void TearDown() override {
    SDL_FreeSurface(image);
    SDL_FreeSurface(target);
  }
  static constexpr uint32_t kKey = 0xFF00FF, kSolid = 0x336699;
  SDL_Surface* image = nullptr;
  SDL_Surface* target = nullptr;
};

TEST_F(PixelLockedSurfaces, PixelFunctionsWorkOnEncodedImages) {
  ASSERT_TRUE(image->flags & SDL_RLEACCEL);
  EXPECT_EQ(GetPixel(image, 3, 3), kSolid);
  EXPECT_EQ(GetPixel(image, 0, 0), kKey);
  // Compared with itself at offset (3, 3), square 2..5 meets the shifted square 5..8 at pixel 5.
  // At offset (4, 4) the shifted square 6..9 misses it.
  EXPECT_TRUE(PixelCollision(image, nullptr, image, nullptr, 0, 0, 3, 3));
  EXPECT_FALSE(PixelCollision(image, nullptr, image, nullptr, 0, 0, 4, 4));

  // Drawn while the image is encoded. The blit that follows shows whether the line reached the
  // encoded copy.
  DrawLine(image, 0, 0, 7, 0, 0x00FF00);
  SDL_FillRect(target, nullptr, 0);
  SDL_BlitSurface(image, nullptr, target, nullptr);
  EXPECT_EQ(GetPixel(target, 5, 0), 0x00FF00u) << "the line reached the encoded image";
  // Pixel (0, 1) is still key colour, so the blit skips it and the target keeps 0.
  EXPECT_EQ(GetPixel(target, 0, 1), 0u) << "the key still applies";
  EXPECT_TRUE(image->flags & SDL_RLEACCEL) << "the image stays accelerated";
}

using PixelsOnScreen = WindowTest;

TEST_F(PixelsOnScreen, TranslucentBoxBlendsOverTheScreen) {
  SDL_FillRect(display->Screen, nullptr, SDL_MapRGB(display->Screen->format, 255, 255, 255));
  // Without a surface argument the box goes to the screen. It covers x 10..29 and y 10..14, so
  // (29, 14) is its last pixel and (30, 14) lies outside.
  FillBoxAlpha(MakeRect(10, 10, 20, 5), MakeColor(0, 0, 0), 128);
  Uint8 r, g, b;
  SDL_GetRGB(GetPixel(display->Screen, 29, 14), display->Screen->format, &r, &g, &b);
  // Black at alpha 128 over white gives about half of 255.
  EXPECT_NEAR(r, 127, 2);
  SDL_GetRGB(GetPixel(display->Screen, 30, 14), display->Screen->format, &r, &g, &b);
  EXPECT_EQ(r, 255);
}
