// The picture cache behind every sprite: it knows a picture by the file's bytes, keeps
// only small pictures in the game, and keeps any picture across runs when a test
// binary asks it to.
#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/Pixels.h"
#include "framework/TAppContainer.h"
#include "framework/TovImageCache.h"
#include "support/GraphicsFixtures.h"
#include "support/Harness.h"

namespace {

std::string Png(int w, int h, uint32_t rgba) {
  return fixtures::EncodePng(w, h, std::vector<uint32_t>(size_t(w) * h, rgba));
}

struct Decoded {
  bool ok = false;
  int w = 0;
  uint32_t firstPixel = 0;
  uint64_t decodes = 0;  // pictures decoded for this call
};

class ImageCache : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Each case starts from the game's own limits and an empty cache, whatever the
    // process's earlier cases asked for.
    TovImageCache::KeepAcrossRuns(0);
    TovImageCache::Clear();
  }
  void TearDown() override {
    TovImageCache::KeepAcrossRuns(0);
    WindowTest::TearDown();
  }

  Decoded Decode(const std::string& relative) {
    const uint64_t before = TovImageCache::DecodeCount();
    Decoded result;
    SDL_Surface* picture = TovImageCache::Decode(tree.Root() + "/" + relative);
    result.decodes = TovImageCache::DecodeCount() - before;
    if (!picture) return result;
    result.ok = true;
    result.w = picture->w;
    result.firstPixel = GetPixel(picture, 0, 0);
    SDL_FreeSurface(picture);
    return result;
  }

  ScratchTree tree;
};

TEST_F(ImageCache, ARewriteWithTheSameSizeAndTimeIsDecodedAnew) {
  const std::string blue = Png(8, 8, 0x2040C0FF), red = Png(8, 8, 0xE02010FF);
  ASSERT_EQ(blue.size(), red.size()) << "the two files must not differ in size";
  tree.WriteFile("pic.png", blue);
  const std::string path = tree.Root() + "/pic.png";
  struct stat first {};
  ASSERT_EQ(stat(path.c_str(), &first), 0);
  const Decoded a = Decode("pic.png");
  ASSERT_TRUE(a.ok);
  EXPECT_EQ(a.decodes, 1u);
  EXPECT_EQ(Decode("pic.png").decodes, 0u) << "the same bytes again: a copy";

  // Rewritten within one tick of the file system's clock: same size, same time.
  tree.WriteFile("pic.png", red);
  const timespec times[2] = {first.st_atim, first.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  const Decoded b = Decode("pic.png");
  ASSERT_TRUE(b.ok);
  EXPECT_EQ(b.decodes, 1u);
  EXPECT_NE(b.firstPixel, a.firstPixel) << "the new picture, not the one decoded before";
}

TEST_F(ImageCache, TheSameBytesUnderAnotherNameAreOnePicture) {
  tree.WriteFile("a.png", Png(8, 8, 0x2040C0FF));
  tree.WriteFile("copy/b.png", Png(8, 8, 0x2040C0FF));
  EXPECT_EQ(Decode("a.png").decodes, 1u);
  EXPECT_EQ(Decode("copy/b.png").decodes, 0u);
}

TEST_F(ImageCache, AFileThatCannotBeDecodedIsTriedEachTime) {
  tree.WriteFile("broken.png", "\x89PNG\r\n\x1a\n not a picture");
  for (int i = 0; i < 2; ++i) {
    const Decoded d = Decode("broken.png");
    EXPECT_FALSE(d.ok);
    EXPECT_EQ(d.decodes, 1u);
  }
  const Decoded missing = Decode("missing.png");
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.decodes, 1u);
}

// What stays decoded: in the game only small pictures, for the run; in a test binary
// that asks for it, any picture, across the framework's shut-down and start-up.
struct KeepCase {
  const char* name;
  size_t acrossRuns;  // KeepAcrossRuns's budget, 0 for the game's own limits
  int width;          // of a square picture
  bool keptInRun, keptAcrossRuns;
};

void PrintTo(const KeepCase& c, std::ostream* os) { *os << c.name; }

class ImageCacheKeeps : public ImageCache, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(ImageCacheKeeps, WhatTheLimitsAllow) {
  const KeepCase& c = GetParam();
  TovImageCache::KeepAcrossRuns(c.acrossRuns);
  tree.WriteFile("pic.png", Png(c.width, c.width, 0x2040C0FF));
  ASSERT_EQ(Decode("pic.png").decodes, 1u);
  EXPECT_EQ(Decode("pic.png").decodes, c.keptInRun ? 0u : 1u) << "again in the same run";
  FrameworkShutdown();
  FrameworkStartup();
  ShortAudioBuffers();
  ASSERT_TRUE(App->CreateWindow(800, 600, 32, false));
  EXPECT_EQ(Decode("pic.png").decodes, c.keptAcrossRuns ? 0u : 1u) << "in the next run";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ImageCacheKeeps,
    ::testing::Values(KeepCase{"game_small", 0, 64, true, false},
                      // 600 x 600 x 4 bytes: over the game's 1 MB for one picture.
                      KeepCase{"game_large", 0, 600, false, false},
                      KeepCase{"tests_small", 64u << 20, 64, true, true},
                      KeepCase{"tests_large", 64u << 20, 600, true, true},
                      // A budget smaller than the picture keeps nothing.
                      KeepCase{"tests_over_budget", 1u << 20, 600, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageCache, BackToTheGamesLimitsFreesWhatTheyDoNotAllow) {
  TovImageCache::KeepAcrossRuns(64u << 20);
  tree.WriteFile("large.png", Png(600, 600, 0x2040C0FF));
  tree.WriteFile("small.png", Png(64, 64, 0x2040C0FF));
  Decode("large.png");
  Decode("small.png");
  TovImageCache::KeepAcrossRuns(0);
  EXPECT_EQ(Decode("large.png").decodes, 1u);
  EXPECT_EQ(Decode("small.png").decodes, 0u);
}

}  // namespace
