// What the presenter sends: nothing for a repeated frame, the changed spans band
// by band, the whole frame when most of it changed or after an invalidation.
#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include "framework/Pixels.h"
#include "framework/TovPresenter.h"

namespace {

struct Screen {
  Screen() : s(SDL_CreateRGBSurface(SDL_SWSURFACE, 200, 100, 32, 0xFF0000, 0xFF00, 0xFF, 0)) {
    SDL_FillRect(s, nullptr, 0x336699);
  }
  ~Screen() { SDL_FreeSurface(s); }
  SDL_Surface* s;
};

TEST(Presenter, SendsOnlyTheChangedSpansOfEachBand) {
  struct Case {
    const char* name;
    TovRect paint;  // what changes between the two frames
    std::vector<SDL_Rect> expected;
  } cases[] = {
      {"nothing", {0, 0, 0, 0}, {}},
      {"one pixel", {37, 5, 1, 1}, {{37, 0, 1, 16}}},
      {"a box across two bands", {10, 12, 30, 8}, {{10, 0, 30, 16}, {10, 16, 30, 16}}},
      {"the last band is short", {190, 98, 10, 2}, {{190, 96, 10, 4}}},
      // The spans' ends are searched a word (two pixels) at a time, then within it.
      {"a row's first pixel", {0, 40, 1, 1}, {{0, 32, 1, 16}}},
      {"a row's last pixel", {199, 40, 1, 1}, {{199, 32, 1, 16}}},
      {"an odd pixel inside a row", {101, 40, 1, 1}, {{101, 32, 1, 16}}},
  };
  for (const Case& c : cases) {
    Screen screen;
    TovPresenter presenter;
    EXPECT_TRUE(presenter.Compare(screen.s)) << "the first frame goes out whole";
    FillRect(screen.s, c.paint, 0xFFFFFF);
    EXPECT_FALSE(presenter.Compare(screen.s)) << c.name;
    ASSERT_EQ(presenter.Changed.size(), c.expected.size()) << c.name;
    for (size_t i = 0; i < c.expected.size(); ++i) {
      const SDL_Rect &got = presenter.Changed[i], &want = c.expected[i];
      EXPECT_EQ(std::make_tuple(got.x, got.y, got.w, got.h), std::make_tuple(want.x, want.y, want.w, want.h))
          << c.name << " rect " << i;
    }
    EXPECT_FALSE(presenter.Compare(screen.s));
    EXPECT_TRUE(presenter.Changed.empty()) << c.name << ": the same frame again sends nothing";
  }
}

TEST(Presenter, MostOfTheWindowChangedOrInvalidatedGoesOutWhole) {
  Screen screen;
  TovPresenter presenter;
  presenter.Compare(screen.s);
  FillRect(screen.s, MakeRect(0, 0, 200, 70), 0x000000);
  EXPECT_TRUE(presenter.Compare(screen.s));
  presenter.Invalidate();
  EXPECT_TRUE(presenter.Compare(screen.s));
  EXPECT_FALSE(presenter.Compare(screen.s));
}

TEST(Presenter, ANewWindowSizeStartsAfresh) {
  Screen small;
  TovPresenter presenter;
  presenter.Compare(small.s);
  SDL_Surface* large = SDL_CreateRGBSurface(SDL_SWSURFACE, 300, 120, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  EXPECT_TRUE(presenter.Compare(large));
  EXPECT_FALSE(presenter.Compare(large));
  SDL_FreeSurface(large);
}

TEST(Presenter, AWindowThatKeepsChangingGoesOutWholeWithoutComparisons) {
  Screen screen;
  TovPresenter presenter;
  EXPECT_TRUE(presenter.Prepare(screen.s));
  EXPECT_FALSE(presenter.Prepare(screen.s));
  FillRect(screen.s, MakeRect(0, 0, 200, 90), 0x000000);  // most of it changed
  EXPECT_TRUE(presenter.Prepare(screen.s));
  // The next frames go out whole unexamined, even where nothing changed.
  for (int i = 1; i < TovPresenter::kWholeRun; ++i) EXPECT_TRUE(presenter.Prepare(screen.s)) << i;
  // The run ends with a fresh copy; a frame at rest then sends nothing again.
  EXPECT_TRUE(presenter.Prepare(screen.s));
  EXPECT_FALSE(presenter.Prepare(screen.s));
  EXPECT_TRUE(presenter.Changed.empty());
  // A small change after the run is found as before.
  FillRect(screen.s, MakeRect(37, 5, 1, 1), 0xFFFFFF);
  EXPECT_FALSE(presenter.Prepare(screen.s));
  ASSERT_EQ(presenter.Changed.size(), 1u);
  EXPECT_EQ(presenter.Changed[0].x, 37);
}

TEST(Presenter, HalfTheWindowChangingGoesOutInPiecesOnceThenWhole) {
  // A game that scrolls the lower half of the window: the first such frame is
  // compared and sent in pieces, the next ones go out whole unexamined.
  Screen screen;
  TovPresenter presenter;
  presenter.Prepare(screen.s);
  FillRect(screen.s, MakeRect(0, 50, 200, 50), 0x000000);
  EXPECT_FALSE(presenter.Prepare(screen.s));
  EXPECT_FALSE(presenter.Changed.empty());
  for (int i = 1; i < TovPresenter::kWholeRun; ++i) EXPECT_TRUE(presenter.Prepare(screen.s)) << i;
  // A third of the window changing keeps being compared.
  TovPresenter other;
  other.Prepare(screen.s);
  FillRect(screen.s, MakeRect(0, 0, 200, 32), 0xFFFFFF);
  EXPECT_FALSE(other.Prepare(screen.s));
  FillRect(screen.s, MakeRect(0, 0, 200, 32), 0x000000);
  EXPECT_FALSE(other.Prepare(screen.s));
  EXPECT_EQ(other.Changed.size(), 2u);
}

}  // namespace
