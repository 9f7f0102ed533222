/*
 * Tests TovSprite on a live window. It covers loading with clip rectangles, logging of load
 * failures, display-format conversion, decode sharing through TovImageCache, drawing at Position
 * minus Origin, colour keys, alpha, mouse input, borrowed images, drawing into another sprite,
 * collisions, skipping transparent runs and the opaque area. SetUp writes the test picture into a
 * fresh ScratchTree and clears the screen to black; TearDown drops the tree before the window.
 * Sprites load pictures by a path relative to the binary directory, which the log lines show
 * joined to tree->BinDir(). ScreenRgb reads the screen back as 0xRRGGBB, so checks do not depend
 * on the screen's pixel format.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/Pixels.h"
#include "framework/TovImageCache.h"
#include "framework/TovInputHelper.h"
#include "framework/TovSprite.h"
#include "support/GraphicsFixtures.h"
#include "framework/TovLogger.h"
#include "support/Harness.h"
#include "support/Screenshot.h"

namespace {
// Colours as 0xRRGGBBAA, all fully opaque. The screen checks compare only their top three bytes.
constexpr uint32_t kMagenta = 0xFF00FFFF, kBlue = 0x2040C0FF, kRed = 0xE02010FF;

// A 40x30 picture on a magenta key: a blue body with a red 2x2 square at (10, 10).
std::string TestPng(int w = 40, int h = 30) {
  std::vector<uint32_t> rgba(static_cast<size_t>(w) * h, kBlue);
  // Row 0 is key colour, so the colour-key tests can read the key from pixel (0, 0).
  for (int x = 0; x < w; ++x) rgba[x] = kMagenta;  // top row is key colour
  // The min bounds keep the red square inside pictures smaller than 12x12, such as the 8x8 one.
  for (int y = 10; y < std::min(12, h); ++y)
    for (int x = 10; x < std::min(12, w); ++x) rgba[static_cast<size_t>(y) * w + x] = kRed;
  return fixtures::EncodePng(w, h, rgba);
}

class SpriteTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    tree = std::make_unique<ScratchTree>();
    tree->WriteFile("resources/images/pic.png", TestPng());
    // Pixels that no draw touches read back as 0.
    SDL_FillRect(display->Screen, nullptr, 0);
  }
  void TearDown() override {
    // The tree is released before the window, the reverse of the order in SetUp.
    tree.reset();
    WindowTest::TearDown();
  }
  uint32_t ScreenRgb(int x, int y) {
    Uint8 r, g, b;
    SDL_GetRGB(GetPixel(display->Screen, x, y), display->Screen->format, &r, &g, &b);
    // Packs the channels as 0xRRGGBB, so expected values read the same whatever the screen's
    // format.
    return (uint32_t(r) << 16) | (g << 8) | b;
  }
  // Steps one frame with the given input already queued.
  void Frame() { display->Flip(); }

  std::unique_ptr<ScratchTree> tree;
  // Relative to the binary directory. The log lines below show it joined to tree->BinDir().
  const std::string pic = "../resources/images/pic.png";
};
}  // namespace

TEST_F(SpriteTest, ClipSizesOfZeroOrLessMeanTheWholeImage) {
  struct Case {
    TovRect clip, expected;
  };
  // A width or height of zero or less is replaced by the picture's own size; x, y and the other
  // size stay. So {2, 3, 0, 5} becomes {2, 3, 40, 5}. Width and Height follow the clip; ImageWidth
  // and ImageHeight follow the picture.
  const Case cases[] = {
      {{0, 0, -1, -1}, {0, 0, 40, 30}},
      {{2, 3, 0, 5}, {2, 3, 40, 5}},
      {{4, 1, 7, -20}, {4, 1, 7, 30}},
      {{5, 6, 8, 9}, {5, 6, 8, 9}},
  };
  for (const Case& c : cases) {
    TovSprite sprite;
    ASSERT_TRUE(sprite.LoadImage(pic, c.clip));
    const TovRect r = sprite.GetClipRect();
    EXPECT_EQ((std::vector<int>{r.x, r.y, r.w, r.h}),
              (std::vector<int>{c.expected.x, c.expected.y, c.expected.w, c.expected.h}));
    EXPECT_EQ(sprite.Width(), c.expected.w);
    EXPECT_EQ(sprite.Height(), c.expected.h);
    EXPECT_EQ(sprite.ImageWidth(), 40);
    EXPECT_EQ(sprite.ImageHeight(), 30);
  }
}

TEST_F(SpriteTest, TheSameNameIsNotLoadedTwice) {
  TovSprite sprite;
  ASSERT_TRUE(sprite.LoadImage(pic));
  SDL_Surface* first = sprite.Image;
  // Loading the name already loaded returns false and keeps the same surface.
  EXPECT_FALSE(sprite.LoadImage(pic));
  EXPECT_EQ(sprite.Image, first);

  TovSprite missing;
  EXPECT_FALSE(missing.LoadImage("../resources/images/gone.png"));
  tree->WriteFile("resources/images/gone.png", TestPng());
  // A failed name is remembered too, so writing the file afterwards does not make the same call
  // succeed.
  EXPECT_FALSE(missing.LoadImage("../resources/images/gone.png")) << "the disk is not looked at again";
  EXPECT_EQ(missing.Image, nullptr);
  // The two calls leave only one file-not-found line.
  EXPECT_EQ(CountLogLines("File not found: " + tree->BinDir() + "../resources/images/gone.png"), 1);
}

TEST_F(SpriteTest, LoadFailuresLogOneLineAndKeepThePreviousImage) {
  const std::string png = TestPng();
  tree->WriteFile("resources/images/cut.png", png.substr(0, png.size() / 2));
  tree->WriteFile("resources/images/text.png", "this is not a picture\n");
  struct Case {
    std::string name, logged;
  };
  // The expected log text for each failure: an empty name, a missing file, half a PNG, and a text
  // file. The last two expect the full path, followed by the decoder's reason.
  const Case cases[] = {
      {"", "No filename specifies."},
      {"../resources/images/none.png", "File not found: " + tree->BinDir() + "../resources/images/none.png"},
      {"../resources/images/cut.png", tree->BinDir() + "../resources/images/cut.png"},
      {"../resources/images/text.png", tree->BinDir() + "../resources/images/text.png"},
  };
  for (const Case& c : cases) {
    TovSprite fresh;
    fresh.FileName = "previous";  // so that the empty name is a new name
    EXPECT_FALSE(fresh.LoadImage(c.name)) << c.name;
    EXPECT_EQ(fresh.Image, nullptr);
    // A sprite without an image reports no mouse over, and Draw returns without drawing.
    EXPECT_FALSE(fresh.MouseOver());
    fresh.Draw();

    TovSprite loaded;
    ASSERT_TRUE(loaded.LoadImage(pic));
    SDL_Surface* before = loaded.Image;
    EXPECT_FALSE(loaded.LoadImage(c.name));
    EXPECT_EQ(loaded.Image, before) << c.name;
    // The same failure twice in a row is one line and a count.
    EXPECT_EQ(CountLogLines(c.logged), 1) << c.name;
  }
  FreeLogger();  // writes the count still pending
  // Each of the four messages failed twice in a row, once for fresh and once for loaded. That
  // gives one count line each, written when the logger is freed.
  EXPECT_EQ(CountLogLines("(the line above repeated 1 more time)"), 4);
  // The decoder's own reason is part of the line.
  EXPECT_EQ(CountLogLines("- Error") , 8);
  EXPECT_GE(CountLogLines("cut.png: "), 1);
}

TEST_F(SpriteTest, AutoFormatKeepsAlphaOnlyForPicturesThatHaveIt) {
  // A 24-bit picture with no alpha mask, saved both as BMP and as PNG.
  SDL_Surface* bmp = SDL_CreateRGBSurface(SDL_SWSURFACE, 6, 4, 24, 0xFF0000, 0xFF00, 0xFF, 0);
  ASSERT_EQ(SDL_SaveBMP(bmp, (tree->ImageDir() + "flat.bmp").c_str()), 0);
  ASSERT_TRUE(SavePng(bmp, tree->ImageDir() + "rgb.png"));  // no alpha channel
  SDL_FreeSurface(bmp);
  tree->WriteFile("resources/images/LOGO.PNG", TestPng());
  // The file name says JPEG but the data is PNG.
  tree->WriteFile("resources/images/photo.jpeg", TestPng());  // decoded by content
  struct Case {
    std::string file, type;
    bool alpha;
  };
  // Auto mode gives 32 bits in every case. Only pictures that had alpha keep an alpha mask, so the
  // BMP and the PNG saved without alpha come out opaque.
  const Case cases[] = {
      {"flat.bmp", "BMP", false}, {"rgb.png", "PNG", false},  {"pic.png", "PNG", true},
      {"LOGO.PNG", "PNG", true},  {"photo.jpeg", "PEG", true}};
  for (const Case& c : cases) {
    TovSprite sprite;
    ASSERT_TRUE(sprite.LoadImage("../resources/images/" + c.file)) << c.file;
    EXPECT_EQ(sprite.ImageType, c.type);
    sprite.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
    EXPECT_TRUE(sprite.Converted);
    EXPECT_EQ(sprite.Image->format->Amask != 0, c.alpha) << c.file;
    EXPECT_EQ(sprite.Image->format->BitsPerPixel, 32);
  }
}

TEST_F(SpriteTest, AFileIsDecodedOnceAndEachSpriteGetsItsOwnCopy) {
  // The count is global to the process, so the test works from the difference.
  uint64_t decoded = TovImageCache::DecodeCount();
  TovSprite first, second;
  ASSERT_TRUE(first.LoadImage(pic));
  ASSERT_TRUE(second.LoadImage(pic));
  // The second sprite reused the decoded picture: one decode served both loads.
  EXPECT_EQ(TovImageCache::DecodeCount(), decoded + 1);
  ASSERT_NE(first.Image, second.Image) << "each sprite owns and converts its own picture";
  for (int y = 0; y < first.Image->h; ++y)
    for (int x = 0; x < first.Image->w; ++x) ASSERT_EQ(GetPixel(first.Image, x, y), GetPixel(second.Image, x, y));
  // Each copy starts with the same alpha and colour-key flags.
  EXPECT_EQ(first.Image->flags & (SDL_SRCALPHA | SDL_SRCCOLORKEY), second.Image->flags & (SDL_SRCALPHA | SDL_SRCCOLORKEY));
  first.ConvertToDisplayFormat(TovDisplayFormatMode::Opaque);
  EXPECT_EQ(first.Image->format->Amask, 0u);
  EXPECT_NE(second.Image->format->Amask, 0u) << "converting one leaves the other as it was";

  // A file written anew is decoded anew.
  tree->WriteFile("resources/images/pic.png", TestPng(20, 10));
  TovSprite third;
  ASSERT_TRUE(third.LoadImage(pic));
  // The rewritten file is decoded again; width 20 confirms the new content.
  EXPECT_EQ(TovImageCache::DecodeCount(), decoded + 2);
  EXPECT_EQ(third.ImageWidth(), 20);
}

TEST_F(SpriteTest, ConversionHappensOnceAndNeedsAnImage) {
  TovSprite empty;
  empty.ConvertToDisplayFormat(TovDisplayFormatMode::Opaque);
  EXPECT_FALSE(empty.Converted) << "a sprite without an image ignores the call";

  TovSprite sprite;
  ASSERT_TRUE(sprite.LoadImage(pic));
  sprite.ConvertToDisplayFormat(TovDisplayFormatMode::Opaque);
  SDL_Surface* converted = sprite.Image;
  EXPECT_EQ(converted->format->Amask, 0u);
  sprite.ConvertToDisplayFormat(TovDisplayFormatMode::Alpha);
  // The second conversion does nothing, even though it asks for a different mode.
  EXPECT_EQ(sprite.Image, converted);

  TovSprite odd;
  ASSERT_TRUE(odd.LoadImage(pic));
  SDL_Surface* original = odd.Image;
  // A mode value outside the named ones marks the sprite converted but leaves the surface
  // unchanged.
  odd.ConvertToDisplayFormat(static_cast<TovDisplayFormatMode>(7));
  EXPECT_TRUE(odd.Converted);
  EXPECT_EQ(odd.Image, original);
}

TEST_F(SpriteTest, DrawsTheClipRegionShiftedByTheOrigin) {
  TovSprite sprite;
  ASSERT_TRUE(sprite.LoadImage(pic, MakeRect(0, 0, 40, 30)));
  // Drawing starts at Position minus Origin, which is (5, 15).
  sprite.Position = MakeVector2i(10, 20);
  sprite.Origin = MakeVector2i(5, 5);
  sprite.Draw();
  // Covers x 5..44 and y 15..44; the image's top row is magenta, the rest blue.
  EXPECT_EQ(ScreenRgb(5, 15), 0xFF00FFu);
  EXPECT_EQ(ScreenRgb(44, 44), 0x2040C0u);
  EXPECT_EQ(ScreenRgb(15, 25), 0xE02010u);
  EXPECT_EQ(ScreenRgb(4, 30), 0u);
  EXPECT_EQ(ScreenRgb(45, 30), 0u);
  EXPECT_EQ(ScreenRgb(30, 45), 0u);

  struct Case {
    int x, y;
    bool inside;
  };
  // Contains uses the same rectangle: (44, 44) is its last pixel, and (45, 30), (30, 45), (4, 15)
  // and (5, 14) lie one step outside it.
  const Case cases[] = {{5, 15, true}, {44, 44, true}, {45, 30, false}, {30, 45, false},
                        {4, 15, false}, {5, 14, false}};
  for (const Case& c : cases) EXPECT_EQ(sprite.Contains(MakeVector2i(c.x, c.y)), c.inside) << c.x << "," << c.y;

  SDL_FillRect(display->Screen, nullptr, 0);
  // Clip (10, 10, 2, 2) with origin 0 puts the red square at x 10..11, y 20..21. Column 12 stays
  // black.
  sprite.SetClipRect(MakeRect(10, 10, 2, 2));  // just the red square
  sprite.Origin = MakeVector2i(0, 0);
  sprite.Draw();
  EXPECT_EQ(ScreenRgb(10, 20), 0xE02010u);
  EXPECT_EQ(ScreenRgb(11, 21), 0xE02010u);
  EXPECT_EQ(ScreenRgb(12, 21), 0u);
}

TEST_F(SpriteTest, ColourKeysHidePixelsAndKeepTheImageAccelerated) {
  for (bool fromPixel : {false, true}) {
    SDL_FillRect(display->Screen, nullptr, 0);
    TovSprite sprite;
    ASSERT_TRUE(sprite.LoadImage(pic));
    // Both ways give magenta: pixel (0, 0) is in the key-coloured top row.
    if (fromPixel)
      sprite.SetColorKeyFromPixel(MakeVector2i(0, 0));
    else
      sprite.SetColorKey(MakeColor(255, 0, 255));
    sprite.ConvertToDisplayFormat(TovDisplayFormatMode::Opaque);
    sprite.Draw();
    // (3, 0) lies in the keyed top row, so the black screen shows through.
    EXPECT_EQ(ScreenRgb(3, 0), 0u) << "key hidden";
    EXPECT_EQ(ScreenRgb(3, 1), 0x2040C0u);
    sprite.Alpha = 200;
    sprite.Draw();
    sprite.Draw();
    EXPECT_TRUE(sprite.Image->flags & SDL_RLEACCEL) << "drawing with alpha keeps RLE";
  }
  TovSprite none;
  // A sprite without an image must return from both key calls without an image to act on.
  none.SetColorKey(MakeColor(1, 2, 3));
  none.SetColorKeyFromPixel(MakeVector2i(0, 0));
}

TEST_F(SpriteTest, ColourKeyFromPixelReadsColumnXOfRowY) {
  TovSprite sprite;
  ASSERT_TRUE(sprite.LoadImage(pic));
  // Two different colours at (5, 1) and (1, 5), so swapped x and y would pick the wrong one.
  PutPixel(sprite.Image, 5, 1, SDL_MapRGB(sprite.Image->format, 10, 20, 30));
  PutPixel(sprite.Image, 1, 5, SDL_MapRGB(sprite.Image->format, 200, 100, 50));
  sprite.SetColorKeyFromPixel(MakeVector2i(5, 1));
  EXPECT_TRUE(sprite.Image->flags & SDL_SRCCOLORKEY);
  EXPECT_EQ(sprite.Image->format->colorkey, SDL_MapRGB(sprite.Image->format, 10, 20, 30));
}

TEST_F(SpriteTest, AlphaBlendsAndInvisibleSpritesStillAnswerTheMouse) {
  SDL_FillRect(display->Screen, nullptr, SDL_MapRGB(display->Screen->format, 255, 255, 255));
  TovSprite sprite;
  ASSERT_TRUE(sprite.LoadImage(pic, MakeRect(10, 10, 2, 2)));
  sprite.ConvertToDisplayFormat(TovDisplayFormatMode::Opaque);
  sprite.Alpha = 128;
  sprite.Draw();
  const uint32_t blended = ScreenRgb(0, 0);
  // Half of red over white: (0xE0 + 0xFF) / 2 is 239 and (0x20 + 0xFF) / 2 is 143, allowing 2
  // either way.
  EXPECT_NEAR(int(blended >> 16), (0xE0 + 0xFF) / 2, 2);
  EXPECT_NEAR(int((blended >> 8) & 0xFF), (0x20 + 0xFF) / 2, 2);

  sprite.Visible = false;
  sprite.Position = MakeVector2i(100, 100);
  sprite.Draw();
  // An invisible sprite is not drawn, so the screen stays white.
  EXPECT_EQ(ScreenRgb(100, 100), 0xFFFFFFu);
  // The 2x2 clip at (100, 100) covers (101, 101), so the hidden sprite still gets MouseOver and
  // Clicked.
  TestInput::Click(101, 101);
  Frame();
  EXPECT_TRUE(sprite.MouseOver());
  EXPECT_TRUE(sprite.Clicked());
}

TEST_F(SpriteTest, AClickLastsOneFrameAndHoldingIsNoClick) {
  TovSprite sprite;
  ASSERT_TRUE(sprite.LoadImage(pic));
  sprite.Position = MakeVector2i(50, 50);
  TestInput::MoveMouse(60, 60);
  TestInput::PressButton(SDL_BUTTON_LEFT);
  // Frame flips the display, which processes the input queued by TestInput.
  Frame();
  EXPECT_TRUE(sprite.MouseOver());
  EXPECT_FALSE(sprite.Clicked()) << "held, not released";
  TestInput::ReleaseButton(SDL_BUTTON_LEFT);
  Frame();
  // The release makes Clicked true for this frame only. The next Frame clears it.
  EXPECT_TRUE(sprite.Clicked());
  Frame();
  EXPECT_FALSE(sprite.Clicked());
  TestInput::Click(90, 60);  // right edge: x 50 + 40 is outside
  Frame();
  EXPECT_FALSE(sprite.MouseOver());
  EXPECT_FALSE(sprite.Clicked());
}

TEST_F(SpriteTest, BorrowedImagesAreNeverFreedByTheBorrower) {
  auto owner = std::make_unique<TovSprite>();
  ASSERT_TRUE(owner->LoadImage(pic));
  {
    TovSprite borrower;
    // The borrower points at the owner's surface instead of loading its own.
    borrower.ShareImage(*owner);
    EXPECT_TRUE(borrower.SharesImage);
    EXPECT_EQ(borrower.Image, owner->Image);
    borrower.ConvertToDisplayFormat(TovDisplayFormatMode::Alpha);  // its own copy now
    EXPECT_NE(borrower.Image, owner->Image);
    EXPECT_FALSE(borrower.SharesImage);
  }
  {
    TovSprite borrower;
    ASSERT_TRUE(borrower.LoadImage("../resources/images/pic.png", MakeRect(1, 1, 2, 2)));
    borrower.ShareImage(*owner);  // its own image is released, the owner's borrowed
    EXPECT_EQ(borrower.Image, owner->Image);
    TovSprite empty;
    borrower.ShareImage(empty);  // nothing to borrow: keeps what it has
    EXPECT_EQ(borrower.Image, owner->Image);
    // Sharing with itself must leave the image usable; the load below needs it intact.
    borrower.ShareImage(borrower);
    tree->WriteFile("resources/images/other.png", TestPng(8, 8));
    // Loading a new name replaces the borrowed image without freeing the owner's.
    ASSERT_TRUE(borrower.LoadImage("../resources/images/other.png"));
    EXPECT_NE(borrower.Image, owner->Image);
  }
  {
    TovSprite borrower;
    borrower.ShareImage(*owner);
    borrower.Unload();  // lets go of the borrowed image without freeing it
    EXPECT_EQ(borrower.Image, nullptr);
    EXPECT_FALSE(borrower.SharesImage);
    // Unloaded, the same name loads again, converts again and frees on destruction.
    ASSERT_TRUE(borrower.LoadImage(pic));
    borrower.ConvertToDisplayFormat(TovDisplayFormatMode::Opaque);
    borrower.Unload();
    // Unload also clears the name and size, so the same name loads again, unlike the repeated load
    // in TheSameNameIsNotLoadedTwice.
    EXPECT_EQ(borrower.FileName, "");
    EXPECT_EQ(borrower.Width(), 0);
    ASSERT_TRUE(borrower.LoadImage(pic));
    // A reload after Unload starts out unconverted.
    EXPECT_FALSE(borrower.Converted);
  }
  owner->Draw();  // still intact; ASan reports a use after free or double free here
  // (5, 5) is in the owner's blue body.
  EXPECT_EQ(ScreenRgb(5, 5), 0x2040C0u);
}

TEST_F(SpriteTest, DrawToSpritePaintsIntoTheOtherImage) {
  TovSprite canvas, stamp, empty;
  tree->WriteFile("resources/images/canvas.png",
                  fixtures::EncodePng(20, 20, std::vector<uint32_t>(400, 0x000000FF)));
  ASSERT_TRUE(canvas.LoadImage("../resources/images/canvas.png"));
  ASSERT_TRUE(stamp.LoadImage(pic, MakeRect(10, 10, 2, 2)));
  stamp.Position = MakeVector2i(3, 4);
  // The stamp's red square lands at canvas pixel (3, 4); the screen is left black.
  stamp.DrawToSprite(canvas);
  Uint8 r, g, b;
  SDL_GetRGB(GetPixel(canvas.Image, 3, 4), canvas.Image->format, &r, &g, &b);
  EXPECT_EQ(r, 0xE0);
  EXPECT_EQ(ScreenRgb(3, 4), 0u);
  stamp.DrawToSprite(empty);  // no image there: the display
  EXPECT_EQ(ScreenRgb(3, 4), 0xE02010u);
}

TEST_F(SpriteTest, SpritesCollideOnOpaquePixelsOfVisibleSprites) {
  TovSprite a, b;
  // a is the red 2x2 square; b is the whole picture with its top row keyed.
  ASSERT_TRUE(a.LoadImage(pic, MakeRect(10, 10, 2, 2)));  // the red square only
  ASSERT_TRUE(b.LoadImage("../resources/images/pic.png"));
  b.SetColorKeyFromPixel(MakeVector2i(0, 0));
  b.ConvertToDisplayFormat(TovDisplayFormatMode::Opaque);
  b.Draw();  // RLE-encodes b's image
  a.ConvertToDisplayFormat(TovDisplayFormatMode::Opaque);
  a.Position = MakeVector2i(100, 100);
  // a covers x 100..101 and y 100..101. b at y 101 puts its keyed row 0 on y 101 and its blue row
  // 1 on y 102.
  b.Position = MakeVector2i(90, 101);  // a's lower row meets b's keyed top row
  EXPECT_FALSE(SpritesCollide(a, b));
  b.Position = MakeVector2i(90, 100);  // ... and now also b's blue row 1
  EXPECT_TRUE(SpritesCollide(a, b));
  // b now starts at y 131, below a.
  b.Position = MakeVector2i(90, 101 + 30);
  EXPECT_FALSE(SpritesCollide(a, b));
  // At y 99, b's blue rows 1 and 2 fall on a's rows. Origin (50, 50) would move b off a if it were
  // applied.
  b.Position = MakeVector2i(90, 99);
  b.Origin = MakeVector2i(50, 50);  // not applied to collisions
  EXPECT_TRUE(SpritesCollide(a, b));
  b.Visible = false;
  EXPECT_FALSE(SpritesCollide(a, b));
  b.Visible = true;
  b.Position = MakeVector2i(90, 100);
  // With the clip reduced to the keyed row at y 100, no solid pixel of b meets a.
  b.SetClipRect(MakeRect(0, 0, 40, 1));  // only the keyed row takes part
  EXPECT_FALSE(SpritesCollide(a, b));
  TovSprite none;
  EXPECT_FALSE(SpritesCollide(a, none));
}

namespace {
// A 60x20 strip: a transparent left third, a soft edge of every alpha value
// 1..254 stepped over the middle third, an opaque right third with a pattern.
std::string SoftEdgePng() {
  const int w = 60, h = 20;
  std::vector<uint32_t> rgba(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The middle third has 400 pixels. Index (x - 20) * 20 + y runs 0..399, and scaling by 253 /
      // 399 plus 1 gives 1..254. The step is below 1, so every alpha value appears.
      uint32_t alpha = x < 20 ? 0 : x < 40 ? uint32_t(1 + ((x - 20) * 20 + y) * 253 / 399) : 255;
      // The colour sits in the top three bytes and changes with x and y; 200 - x stays positive
      // for x below 60.
      uint32_t rgb = (uint32_t(x * 4) << 24) | (uint32_t(y * 12) << 16) | (uint32_t(200 - x) << 8);
      rgba[static_cast<size_t>(y) * w + x] = rgb | alpha;
    }
  return fixtures::EncodePng(w, h, rgba);
}
}  // namespace

TEST_F(SpriteTest, SkippingTransparentRunsDrawsTheSamePixels) {
  tree->WriteFile("resources/images/soft.png", SoftEdgePng());
  // A background with every channel changing, so that any blend difference shows.
  auto background = [this] {
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 80; ++x)
        PutPixel(display->Screen, x, y, SDL_MapRGB(display->Screen->format, Uint8(x * 3), Uint8(y * 6), Uint8(x + y)));
  };
  auto drawn = [this] {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 80; ++x) pixels.push_back(ScreenRgb(x, y));
    return pixels;
  };
  TovSprite plain, encoded;
  ASSERT_TRUE(plain.LoadImage("../resources/images/soft.png"));
  ASSERT_TRUE(encoded.LoadImage("../resources/images/soft.png"));
  plain.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  encoded.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  // Only one of the two identical sprites is encoded, so its drawing can be compared with the
  // plain one.
  encoded.SkipTransparentRuns();
  // One position fully on screen, and two that hang off the left and the top edge.
  for (TovVector2i at : {MakeVector2i(5, 7), MakeVector2i(-25, 30), MakeVector2i(50, -3)}) {
    plain.Position = encoded.Position = at;
    background();
    plain.Draw();
    const std::vector<uint32_t> expected = drawn();
    background();
    encoded.Draw();
    encoded.Draw();  // the second draw must not undo the encoding
    // A fresh background after the second draw, so the compared result is one encoded draw, the
    // same as the plain one.
    background();
    encoded.Draw();
    EXPECT_EQ(drawn(), expected) << "at " << at.x << ", " << at.y;
    EXPECT_TRUE(encoded.Image->flags & SDL_RLEACCEL);
  }
  // A picture without an alpha channel has nothing to skip and stays as it was.
  TovSprite opaque;
  ASSERT_TRUE(opaque.LoadImage(pic));
  opaque.ConvertToDisplayFormat(TovDisplayFormatMode::Opaque);
  opaque.SkipTransparentRuns();
  // A picture without alpha gets neither RLE flag.
  EXPECT_FALSE(opaque.Image->flags & (SDL_RLEACCEL | SDL_RLEACCELOK));
  TovSprite none;
  none.SkipTransparentRuns();
}

TEST_F(SpriteTest, OpaqueAreaIsWhatDrawingCoversCompletely) {
  SDL_Surface* flat = SDL_CreateRGBSurface(SDL_SWSURFACE, 50, 40, 24, 0xFF0000, 0xFF00, 0xFF, 0);
  ASSERT_TRUE(SavePng(flat, tree->ImageDir() + "flat.png"));
  SDL_FreeSurface(flat);
  struct Case {
    const char* what;
    std::string file;
    TovRect clip;
    TovVector2i position, origin;
    uint8_t alpha;
    bool visible, key;
    TovRect area;
  };
  // An empty area means no pixel is certain to be covered completely.
  const TovRect none = MakeRect(0, 0, 0, 0);
  // Hot spot: the 10x10 clip at position (10, 20) minus origin (2, 3) gives (8, 17). Clip past the
  // edges: (-5, 30, 70, 30) trims to the picture's x 0..49 and y 30..39. That area starts at x 5
  // because the clip began 5 pixels left of the picture.
  const Case cases[] = {
      {"whole picture", "flat.png", MakeRect(0, 0, -1, -1), {10, 20}, {0, 0}, 255, true, false, MakeRect(10, 20, 50, 40)},
      {"hot spot", "flat.png", MakeRect(5, 5, 10, 10), {10, 20}, {2, 3}, 255, true, false, MakeRect(8, 17, 10, 10)},
      {"clip past the edges", "flat.png", MakeRect(-5, 30, 70, 30), {0, 0}, {0, 0}, 255, true, false,
       MakeRect(5, 0, 50, 10)},
      {"clip off the picture", "flat.png", MakeRect(60, 0, 10, 10), {0, 0}, {0, 0}, 255, true, false, none},
      {"translucent", "flat.png", MakeRect(0, 0, -1, -1), {0, 0}, {0, 0}, 200, true, false, none},
      {"hidden", "flat.png", MakeRect(0, 0, -1, -1), {0, 0}, {0, 0}, 255, false, false, none},
      {"colour key", "flat.png", MakeRect(0, 0, -1, -1), {0, 0}, {0, 0}, 255, true, true, none},
      {"alpha channel", "pic.png", MakeRect(0, 0, -1, -1), {0, 0}, {0, 0}, 255, true, false, none},
  };
  for (const Case& c : cases) {
    TovSprite sprite;
    ASSERT_TRUE(sprite.LoadImage("../resources/images/" + c.file, c.clip)) << c.what;
    if (c.key) sprite.SetColorKey(MakeColor(0, 0, 0));
    sprite.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
    sprite.Position = c.position;
    sprite.Origin = c.origin;
    sprite.Alpha = c.alpha;
    sprite.Visible = c.visible;
    const TovRect area = sprite.OpaqueArea();
    EXPECT_TRUE(area.x == c.area.x && area.y == c.area.y && area.w == c.area.w && area.h == c.area.h)
        << c.what << ": " << area.x << "," << area.y << " " << area.w << "x" << area.h;
  }
  // A sprite without an image has an empty opaque area.
  EXPECT_EQ(TovSprite().OpaqueArea().w, 0);
}
