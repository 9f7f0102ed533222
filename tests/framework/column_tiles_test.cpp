// A picture cut into columns draws the very pixels the whole picture draws, at
// any position, and a picture it cannot cut leaves it empty.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <vector>

#include "framework/TovColumnTiles.h"
#include "framework/TovSprite.h"
#include "support/GraphicsFixtures.h"
#include "support/Harness.h"

namespace {
// 70x20, wider than a few columns: a transparent left part, a half-transparent
// band, and opaque pixels whose colour changes with every pixel.
std::string StripedPng() {
  const int w = 70, h = 20;
  std::vector<uint32_t> rgba(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t alpha = x < 9 ? 0 : (y < 6 ? 0x80 : 0xFF);
      rgba[size_t(y) * w + x] = (uint32_t(x * 3) << 24) | (uint32_t(y * 11) << 16) | (0x40u << 8) | alpha;
    }
  return fixtures::EncodePng(w, h, rgba);
}

class ColumnTilesTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    tree = std::make_unique<ScratchTree>();
    tree->WriteFile("resources/images/wide.png", StripedPng());
    ASSERT_TRUE(picture.LoadImage("../resources/images/wide.png"));
    picture.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
    picture.SkipTransparentRuns();  // as the game drew its level before
  }
  void TearDown() override {
    tree.reset();
    WindowTest::TearDown();
  }
  // A 50x30 grey target in the screen's pixel format.
  SDL_Surface* Target() {
    const SDL_PixelFormat* f = display->Screen->format;
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 50, 30, 32, f->Rmask, f->Gmask, f->Bmask, 0);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 90, 90, 90));
    return s;
  }
  static bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y)
      if (std::memcmp(static_cast<uint8_t*>(a->pixels) + y * a->pitch,
                      static_cast<uint8_t*>(b->pixels) + y * b->pitch, size_t(a->w) * 4) != 0)
        return false;
    return true;
  }

  std::unique_ptr<ScratchTree> tree;
  TovSprite picture;
};

TEST_F(ColumnTilesTest, DrawsWhatTheWholePictureDrawsWherever) {
  TovColumnTiles tiles;
  ASSERT_TRUE(tiles.Cut(picture, 16));  // 16 does not divide 70: a narrow last column
  EXPECT_EQ(tiles.Width(), 70);
  EXPECT_EQ(tiles.Height(), 20);
  const TovVector2i places[] = {{0, 0},     {-17, 5},     {-33, -7},      {20, 15},      {49, 29},
                                {50, 0},    {-70, 0},     {-69, -19},     {0, 30},       {INT_MIN, 0},
                                {0, INT_MAX}, {INT_MAX, INT_MIN}, {-40000, 3}, {3, -40000}};
  for (const TovVector2i& at : places) {
    SDL_Surface* expected = Target();
    SDL_Surface* got = Target();
    // The whole picture, clipped the way a sprite is (nothing drawn where SDL's
    // 16-bit rectangles cannot reach).
    if (at.x > -32768 && at.x < 32768 && at.y > -32768 && at.y < 32768) {
      picture.Position = at;
      picture.DrawTo(expected);
    }
    tiles.DrawAt(at, got);
    EXPECT_TRUE(SamePixels(expected, got)) << at.x << "," << at.y;
    SDL_FreeSurface(expected);
    SDL_FreeSurface(got);
  }
}

TEST_F(ColumnTilesTest, NothingToCutLeavesItEmpty) {
  TovColumnTiles tiles;
  ASSERT_TRUE(tiles.Cut(picture));
  TovSprite none;
  EXPECT_FALSE(tiles.Cut(none));
  EXPECT_TRUE(tiles.Empty());
  EXPECT_EQ(tiles.Width(), 0);
  ASSERT_TRUE(tiles.Cut(picture, INT_MAX)) << "one column as wide as the picture";
  EXPECT_EQ(tiles.Width(), 70);
  EXPECT_FALSE(tiles.Cut(picture, 0));
  SDL_Surface* target = Target();
  tiles.DrawAt({0, 0}, target);  // draws nothing, touches nothing
  EXPECT_EQ(SDL_MapRGB(target->format, 90, 90, 90), *static_cast<uint32_t*>(target->pixels));
  SDL_FreeSurface(target);
}
}  // namespace
