/*
 * Checks TLoadScreen's drawing on a white 800-pixel-wide screen. A generated logo is written into
 * a scratch tree, and Open builds a screen with a 400 x 25 bar at (200, 460) and a chosen step
 * count. At and FilledWidth read the pixels back. Every check compares exact RGB values, so pixels
 * the screen leaves alone read white.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/LoadScreen.h"
#include "appdata/Resources.h"
#include "framework/Pixels.h"
#include "support/GraphicsFixtures.h"
#include "support/Harness.h"
#include "support/Screenshot.h"

namespace {
constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000, kOrange = 0xFF7F00, kGreen = 0x3E6B48;

// A 220x124 logo on a magenta key with a pine-green body inset by 10 pixels.
std::string LogoPng() {
  // Every pixel starts opaque magenta, and only the 200 x 104 body at (10, 10) turns kGreen, so
  // pixel (0, 0) gives the key colour.
  std::vector<uint32_t> rgba(220 * 124, 0xFF00FFFF);
  for (int y = 10; y < 114; ++y)
    for (int x = 10; x < 210; ++x) rgba[y * 220 + x] = 0x3E6B48FF;
  return fixtures::EncodePng(220, 124, rgba);
}

class LoadScreenTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    tree = std::make_unique<ScratchTree>();
    tree->WriteFile("resources/images/logo.png", LogoPng());
    SDL_FillRect(display->Screen, nullptr, SDL_MapRGB(display->Screen->format, 255, 255, 255));
  }
  void TearDown() override {
    screen.reset();
    tree.reset();
    WindowTest::TearDown();
  }
  void Open(int32_t steps) {
    screen = std::make_unique<TLoadScreen>(ImagePath() + "logo.png", MakeRect(0, 0, 220, 124),
                                           MakeRect(200, 460, 400, 25), MakeColor(255, 127, 0));
    screen->StepCount = steps;
  }
  uint32_t At(int x, int y) {
    Uint8 r, g, b;
    SDL_GetRGB(GetPixel(display->Screen, x, y), display->Screen->format, &r, &g, &b);
    return (uint32_t(r) << 16) | (g << 8) | b;
  }
  // Width of the orange run that starts at x 200 in the bar's rows (all rows equal).
  int FilledWidth() {
    int width = 0;
    while (200 + width < 800 && At(200 + width, 460) == kOrange) ++width;
    // Rows 460 to 484 are the bar's 25 rows; a row whose first or last filled pixel is not orange
    // gives -1, which fails any expected width.
    for (int y = 460; y < 485; ++y)
      if (width > 0 && (At(200, y) != kOrange || At(200 + width - 1, y) != kOrange)) return -1;
    return width;
  }
  std::unique_ptr<ScratchTree> tree;
  std::unique_ptr<TLoadScreen> screen;
};
}  // namespace

TEST_F(LoadScreenTest, CentresTheKeyedLogo) {
  Open(7);
  // The logo is centred in the window: (800 - 220) / 2 = 290 and (600 - 124) / 2 = 238.
  EXPECT_EQ(screen->Logo->Position.x, 290);
  EXPECT_EQ(screen->Logo->Position.y, 238);
  screen->Draw();
  EXPECT_EQ(At(290, 238), kWhite) << "the key colour from pixel (0, 0) is transparent";
  EXPECT_EQ(At(300, 248), kGreen);
  EXPECT_EQ(At(499, 351), kGreen);
  // The body spans x 300 to 499 and y 248 to 351, so (500, 352) lies on the key again.
  EXPECT_EQ(At(500, 352), kWhite);
}

TEST_F(LoadScreenTest, TheBarGrowsByRoundedSevenths) {
  Open(7);
  screen->Draw();
  EXPECT_EQ(FilledWidth(), 1) << "progress 0 already shows one pixel";
  // Each width is 1 + 400·k/7 rounded: step 1 gives 1 + 57.14 → 58, step 4 gives 1 + 228.57 → 230,
  // and step 7 gives 401, filling x 200 to 600.
  const int widths[] = {58, 115, 172, 230, 287, 344, 401};
  for (int expected : widths) {
    screen->Step();
    EXPECT_EQ(screen->BarWidth(), expected);
    EXPECT_EQ(FilledWidth(), expected) << "after step " << screen->Progress;
  }
  EXPECT_EQ(At(601, 470), kBlack) << "the full bar meets the right frame line";
  EXPECT_EQ(At(600, 470), kOrange);
  SavePng(display->Screen, ScreenshotDir() + "load_screen_full.png");
}

TEST_F(LoadScreenTest, DrawsAOnePixelFrameAroundTheBar) {
  Open(7);
  screen->Draw();
  // The frame lies one pixel outside the bar on top, left and bottom, and at x 601 on the right,
  // where the full 401-pixel bar ends.
  for (int x = 199; x <= 601; ++x) {
    ASSERT_EQ(At(x, 459), kBlack) << "top at " << x;
    ASSERT_EQ(At(x, 485), kBlack) << "bottom at " << x;
  }
  for (int y = 459; y <= 484; ++y) {
    ASSERT_EQ(At(199, y), kBlack) << "left at " << y;
    ASSERT_EQ(At(601, y), kBlack) << "right at " << y;
  }
  const std::pair<int, int> outside[] = {{198, 459}, {602, 459}, {199, 458}, {199, 486}, {602, 485}};
  for (auto [x, y] : outside) EXPECT_EQ(At(x, y), kWhite) << x << "," << y;
  EXPECT_EQ(At(300, 470), kWhite) << "the inside stays untouched at progress 0";
}

TEST_F(LoadScreenTest, NoStepsMeansNoBarAndExtraStepsAreClipped) {
  Open(0);
  screen->Draw();
  EXPECT_EQ(FilledWidth(), 0);
  EXPECT_EQ(At(199, 459), kBlack);

  Open(2);
  screen->Progress = 5;
  screen->Step();  // 6 of 2 steps: far wider than the window
  // 600 = 800 - 200, so the bar is cut at the window's right edge.
  EXPECT_EQ(FilledWidth(), 600);
  screen->Progress = INT32_MAX - 1;
  // Stepping up to INT32_MAX must still fill the bar up to x 799.
  screen->Step();
  EXPECT_EQ(At(799, 470), kOrange);
}

TEST_F(LoadScreenTest, AMissingLogoStillShowsFrameAndBar) {
  screen = std::make_unique<TLoadScreen>(ImagePath() + "gone.png", MakeRect(0, 0, 220, 124),
                                         MakeRect(200, 460, 400, 25), MakeColor(255, 127, 0));
  screen->StepCount = 7;
  // Step draws by itself, since no Draw call comes before the width is read.
  screen->Step();
  EXPECT_EQ(CountLogLines("File not found: "), 1);
  EXPECT_EQ(FilledWidth(), 58);
  // No part of the logo is drawn at the window's centre.
  EXPECT_EQ(At(400, 300), kWhite);
}
