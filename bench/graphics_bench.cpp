// Drawing costs at 800x600 against the floor of copying the screen's bytes once.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "appdata/Resources.h"
#include "framework/Pixels.h"
#include "framework/TAppContainer.h"
#include "framework/TovSprite.h"
#include "framework/TovTrueTypeFont.h"
#include "support/ProgramRig.h"

namespace {
constexpr int kWidth = 800, kHeight = 600;

SDL_Surface* Screen() { return Display()->Screen; }

// A screen-sized picture in display format; `keyed` leaves about half of it in
// the key colour, in shapes like those of the game's pictures.
SDL_Surface* MakePicture(bool keyed) {
  SDL_Surface* raw = SDL_CreateRGBSurface(SDL_SWSURFACE, kWidth, kHeight, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  SDL_FillRect(raw, nullptr, keyed ? SDL_MapRGB(raw->format, 255, 0, 255) : 0x336699);
  for (int i = 0; i < 40; ++i) {
    const int x = (i * 137) % (kWidth - 120), y = (i * 89) % (kHeight - 90);
    FillRect(raw, MakeRect(x, y, 120, 90), 0x3E6B48 + i * 0x010203);
  }
  for (int y = 0; y < kHeight; y += 7) DrawLine(raw, 0, y, kWidth - 1, (y * 3) % kHeight, 0xE0A458);
  SDL_Surface* converted = SDL_DisplayFormat(raw);
  SDL_FreeSurface(raw);
  return converted;
}

// A sprite that owns the given surface.
void Adopt(TovSprite& sprite, SDL_Surface* image) {
  sprite.Image = image;
  sprite.SetClipRect(MakeRect(0, 0, image->w, image->h));
}

void BM_MemcpyFloor(benchmark::State& state) {
  SDL_Surface* screen = Screen();
  const size_t bytes = static_cast<size_t>(screen->pitch) * screen->h;
  std::vector<uint8_t> source(bytes, 0x5A);
  for (auto _ : state) {
    std::memcpy(screen->pixels, source.data(), bytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_MemcpyFloor);

void BM_OpaqueBlitFullScreen(benchmark::State& state) {
  TovSprite sprite;
  Adopt(sprite, MakePicture(false));
  for (auto _ : state) sprite.Draw();
}
BENCHMARK(BM_OpaqueBlitFullScreen);

// SDL's own copy blit without the sprite around it: what the opaque draw costs
// beyond the floor is SDL's, not the sprite's alpha call.
void BM_PlainBlitNoAlphaFlag(benchmark::State& state) {
  SDL_Surface* image = MakePicture(false);
  for (auto _ : state) SDL_UpperBlit(image, nullptr, Screen(), nullptr);
  SDL_FreeSurface(image);
}
BENCHMARK(BM_PlainBlitNoAlphaFlag);

// Surface alpha 128 over the whole screen, as the game's translucent pictures.
void BM_AlphaSpriteBlit(benchmark::State& state) {
  TovSprite sprite;
  Adopt(sprite, MakePicture(false));
  sprite.Alpha = 128;
  for (auto _ : state) sprite.Draw();
}
BENCHMARK(BM_AlphaSpriteBlit);

// Per-pixel alpha (a PNG converted with the alpha display format).
void BM_PerPixelAlphaBlit(benchmark::State& state) {
  TovSprite sprite;
  SDL_Surface* opaque = MakePicture(true);
  SDL_SetColorKey(opaque, SDL_SRCCOLORKEY, SDL_MapRGB(opaque->format, 255, 0, 255));
  Adopt(sprite, SDL_DisplayFormatAlpha(opaque));
  SDL_FreeSurface(opaque);
  for (auto _ : state) sprite.Draw();
}
BENCHMARK(BM_PerPixelAlphaBlit);

// A colour-keyed picture drawn the sprite's way: the alpha call keeps SDL_RLEACCEL.
void BM_ColorKeyBlitRle(benchmark::State& state) {
  TovSprite sprite;
  Adopt(sprite, MakePicture(true));
  sprite.SetColorKey(MakeColor(255, 0, 255));
  for (auto _ : state) sprite.Draw();
}
BENCHMARK(BM_ColorKeyBlitRle);

// The same picture with the plain alpha call SDL_SetAlpha(image, SDL_SRCALPHA, a):
// SDL drops the RLE encoding and tests the key pixel by pixel.
void BM_ColorKeyBlitWithoutRle(benchmark::State& state) {
  TovSprite sprite;
  Adopt(sprite, MakePicture(true));
  sprite.SetColorKey(MakeColor(255, 0, 255));
  SDL_Rect dest = MakeSdlRect(0, 0, kWidth, kHeight);
  for (auto _ : state) {
    SDL_SetAlpha(sprite.Image, SDL_SRCALPHA, sprite.Alpha);
    SDL_Rect d = dest;
    SDL_UpperBlit(sprite.Image, nullptr, Screen(), &d);
  }
}
BENCHMARK(BM_ColorKeyBlitWithoutRle);

// Two 60x60 sprites on top of each other whose opaque pixels interleave like
// two checkerboards: the full overlap is scanned and nothing collides.
void CollisionPair(TovSprite& a, TovSprite& b) {
  for (int k = 0; k < 2; ++k) {
    TovSprite& s = k == 0 ? a : b;
    SDL_Surface* raw = SDL_CreateRGBSurface(SDL_SWSURFACE, 60, 60, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 60; ++x) PutPixel(raw, x, y, (x + y + k) % 2 ? 0xFF00FF : 0x3E6B48);
    Adopt(s, raw);
    s.SetColorKey(MakeColor(255, 0, 255));
    s.Position = MakeVector2i(100, 100);
  }
}

void BM_PixelCollision60(benchmark::State& state) {
  TovSprite a, b;
  CollisionPair(a, b);
  for (auto _ : state) benchmark::DoNotOptimize(SpritesCollide(a, b));
}
BENCHMARK(BM_PixelCollision60);

// The same pair after being drawn: SDL has RLE-encoded them, and reading their
// pixels means decoding and re-encoding both.
void BM_PixelCollision60AfterDraw(benchmark::State& state) {
  TovSprite a, b;
  CollisionPair(a, b);
  a.Draw();
  b.Draw();
  for (auto _ : state) benchmark::DoNotOptimize(SpritesCollide(a, b));
}
BENCHMARK(BM_PixelCollision60AfterDraw);

void BM_DrawTextCached(benchmark::State& state) {
  TovTrueTypeFont font;
  font.LoadFont(DefaultFontFile(), 14);
  font.SetRenderQuality(TovRenderQuality::Blended);
  font.SetEncoding(TovTextEncoding::Latin1);
  for (auto _ : state)
    font.DrawText(MakeVector2i(10, 10), "Punkte: 1250", TovAlign::None, TovAlign::None);
  state.counters["renders"] = static_cast<double>(font.RenderCount());
}
BENCHMARK(BM_DrawTextCached);

void BM_DrawTextChanged(benchmark::State& state) {
  TovTrueTypeFont font;
  font.LoadFont(DefaultFontFile(), 14);
  font.SetRenderQuality(TovRenderQuality::Blended);
  font.SetEncoding(TovTextEncoding::Latin1);
  const char* texts[] = {"Punkte: 1250", "Punkte: 1251"};
  int i = 0;
  for (auto _ : state)
    font.DrawText(MakeVector2i(10, 10), texts[i ^= 1], TovAlign::None, TovAlign::None);
  state.counters["renders"] = static_cast<double>(font.RenderCount());
}
BENCHMARK(BM_DrawTextChanged);
}  // namespace

int main(int argc, char** argv) { return RunBenchmarksInWindow(argc, argv); }
