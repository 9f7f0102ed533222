// The end-to-end tests' pixel reads: every wait of those tests decides on these
// numbers, so a fault here would pass or fail them for the wrong reason.
#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "Shot.h"
#include "support/GraphicsFixtures.h"
#include "support/Screenshot.h"

namespace {
// An 8 x 6 picture: the left half black, the right half white, one red pixel at
// (7, 5) and one grey (30 % and a little) at (0, 0). Saved through the tests'
// own PNG writer and read back.
TShot Picture(const std::string& name, bool withRed = true) {
  SDL_Surface* s = fixtures::MakeSurface(8, 6, 32);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) {
      Uint32 c = x < 4 ? SDL_MapRGB(s->format, 0, 0, 0) : SDL_MapRGB(s->format, 255, 255, 255);
      if (x == 7 && y == 5 && withRed) c = SDL_MapRGB(s->format, 200, 10, 20);
      if (x == 0 && y == 0) c = SDL_MapRGB(s->format, 80, 80, 80);
      static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = c;
    }
  std::string path = ScreenshotDir() + name + ".png";
  EXPECT_TRUE(SavePng(s, path));
  SDL_FreeSurface(s);
  TShot shot;
  EXPECT_TRUE(shot.Load(path)) << shot.Error();
  return shot;
}

TShotArea Area(int x, int y, int w, int h) { return TShotArea{x, y, w, h}; }
}  // namespace

TEST(ShotArea, ReadsOnlyWholeGeometries) {
  const struct { const char* text; bool ok; int w, h, x, y; } cases[] = {
      {"60x40+10+20", true, 60, 40, 10, 20}, {"0x0+0+0", true, 0, 0, 0, 0},
      {"60x40", false, 0, 0, 0, 0}, {"60x40+10", false, 0, 0, 0, 0}, {"60x40+10+20 ", false, 0, 0, 0, 0},
      {"60x40+10+20+1", false, 0, 0, 0, 0}, {"-1x4+0+0", false, 0, 0, 0, 0}, {"x4+0+0", false, 0, 0, 0, 0},
      {"60x40-1+0", false, 0, 0, 0, 0}, {"99999999x1+0+0", false, 0, 0, 0, 0}, {"", false, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    TShotArea a{7, 7, 7, 7};
    EXPECT_EQ(TShotArea::Parse(c.text, a), c.ok) << c.text;
    if (c.ok) {
      EXPECT_TRUE(a.W == c.w && a.H == c.h && a.X == c.x && a.Y == c.y) << c.text;
    }
  }
}

TEST(Shot, ReadsGreyInkAndPixelsOfAnArea) {
  TShot shot = Picture("shot_reads");
  ASSERT_EQ(shot.Width(), 8);
  ASSERT_EQ(shot.Height(), 6);
  EXPECT_EQ(shot.MeanGrey(Area(1, 1, 3, 5)), 0);
  EXPECT_EQ(shot.MeanGrey(Area(4, 0, 3, 6)), 1000);
  EXPECT_EQ(shot.MeanGrey(Area(2, 1, 4, 1)), 500);
  EXPECT_EQ(shot.MeanChannel(Area(7, 5, 1, 1), 0), 200);
  // Below 30 % grey is ink: the black half but not the grey pixel at 31 %, and the
  // red pixel (20 % grey).
  EXPECT_EQ(shot.DarkPixels(shot.Whole()), 4 * 6 - 1 + 1);
  EXPECT_EQ(shot.Pixel(7, 5), "200,10,20");
  EXPECT_EQ(shot.Pixel(8, 0), "");
  EXPECT_EQ(shot.TopOf(shot.Whole(), "200,10,20"), 5);
  EXPECT_EQ(shot.TopOf(Area(0, 0, 7, 6), "200,10,20"), -1);
  EXPECT_EQ(shot.TopOf(shot.Whole(), "junk"), -1);
}

TEST(Shot, ClipsAreasToThePictureAsImageMagickCrops) {
  TShot shot = Picture("shot_clips");
  // Partly outside: only the pixels inside count.
  EXPECT_EQ(shot.MeanGrey(Area(4, 0, 100, 100)), shot.MeanGrey(Area(4, 0, 4, 6)));
  EXPECT_EQ(shot.DarkPixels(Area(2, 2, 1000, 1000)), 2 * 4 + 1);
  EXPECT_EQ(shot.Fingerprint(Area(6, 4, 50, 50)), shot.Fingerprint(Area(6, 4, 2, 2)));
  // Wholly outside: nothing, and no read beyond the pixels.
  EXPECT_EQ(shot.MeanGrey(Area(9, 9, 5, 5)), 0);
  EXPECT_EQ(shot.DarkPixels(Area(8, 0, 5, 5)), 0);
  TShot part = shot.Crop(Area(6, 3, 10, 10));
  EXPECT_EQ(part.Width(), 2);
  EXPECT_EQ(part.Height(), 3);
  EXPECT_EQ(part.Pixel(1, 2), "200,10,20");
}

TEST(Shot, FingerprintsTellPixelsPlacesAndSizesApart) {
  TShot a = Picture("shot_a"), same = Picture("shot_same"), other = Picture("shot_other", false);
  EXPECT_EQ(a.Fingerprint(a.Whole()), same.Fingerprint(same.Whole()));
  EXPECT_NE(a.Fingerprint(a.Whole()), other.Fingerprint(other.Whole()));
  // One colour, two shapes of four pixels: the size is part of the fingerprint.
  EXPECT_NE(a.Fingerprint(Area(4, 0, 2, 2)), a.Fingerprint(Area(4, 0, 4, 1)));
  // The same pixels at two places agree.
  EXPECT_EQ(a.Fingerprint(Area(1, 1, 2, 2)), a.Fingerprint(Area(1, 3, 2, 2)));
  EXPECT_EQ(a.Changes(same), 0);
  EXPECT_EQ(a.Changes(other), 1);
  EXPECT_EQ(a.Changes(a.Crop(Area(0, 0, 4, 4))), -1);
}

TEST(Shot, SavesWhatItLoadsAndNamesAFileItCannotRead) {
  TShot shot = Picture("shot_saved");
  std::string path = ScreenshotDir() + "shot_copy.png";
  ASSERT_TRUE(shot.Save(path));
  TShot copy;
  ASSERT_TRUE(copy.Load(path)) << copy.Error();
  EXPECT_EQ(copy.Changes(shot), 0);

  std::string damaged = ScreenshotDir() + "shot_damaged.png";
  std::ofstream(damaged) << "\x89PNG\r\n\x1a\n not a picture";
  TShot bad;
  EXPECT_FALSE(bad.Load(damaged));
  EXPECT_NE(bad.Error().find("shot_damaged.png"), std::string::npos) << bad.Error();
  EXPECT_FALSE(bad.Load(ScreenshotDir() + "no_such_shot.png"));
  EXPECT_FALSE(shot.Save(ScreenshotDir() + "no_such_folder/shot.png"));
}
