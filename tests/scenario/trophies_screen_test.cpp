// The trophies screen: cups wrap into rows so every one is seen, and an empty
// screen says how to earn one.
#include <string>
#include <vector>

#include "app/TrophiesScreen.h"
#include "appdata/Profile.h"
#include "support/Scenario.h"

namespace {

const TovVector2i kCup = MakeVector2i(150, 190);

struct PlaceCase {
  const char* name;
  int index, count, width, height;
  int x, y;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class TrophyPlaces : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(TrophyPlaces, StandWhereTheRowsPutThem) {
  const PlaceCase& c = GetParam();
  TovVector2i at = TrophyPosition(c.index, c.count, kCup, MakeVector2i(c.width, c.height));
  EXPECT_EQ(at.x, c.x);
  EXPECT_EQ(at.y, c.y);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TrophyPlaces,
    ::testing::Values(
        // The first row keeps its places: four cups fit 800 pixels (the fifth would end at 840).
        PlaceCase{"FourthIn800", 3, 4, 800, 600, 520, 90},
        PlaceCase{"FifthWrapsIn800", 4, 5, 800, 600, 10, 290},
        // 1024 pixels hold six (the sixth ends at 1010).
        PlaceCase{"SixthIn1024", 5, 6, 1024, 768, 860, 90},
        PlaceCase{"SeventhWrapsIn1024", 6, 7, 1024, 768, 10, 290},
        // Three rows do not fit 600 pixels: they close up so the last ends 10 above the bottom.
        PlaceCase{"ThirdRowCloses", 8, 9, 800, 600, 10, 90 + 2 * 155},
        PlaceCase{"SecondRowOfThree", 4, 9, 800, 600, 10, 90 + 155},
        // Very many cups never stand on top of each other: a row is at least 8 pixels lower.
        PlaceCase{"ManyRowsKeepApart", 400, 401, 800, 600, 10, 90 + 100 * 8},
        // A window narrower than one pitch still holds one cup per row.
        PlaceCase{"NarrowWindow", 1, 2, 100, 600, 10, 290}));

class TrophiesScreen : public ScenarioTest {
 protected:
  // The menu's buttons stand in the middle of the window.
  void OpenTrophies(int windowWidth = 800) {
    Start();
    ClickAt(windowWidth / 2, ButtonY(300));
    Frames(1);
  }
};

TEST_F(TrophiesScreen, EveryTrophyOf1024IsDrawnInsideTheWindow) {
  WriteSettings("<Settings><Width>1024</Width><Height>768</Height></Settings>");
  Profile().Trophies = 9;
  OpenTrophies(1024);
  ASSERT_EQ(Screen(), TActiveScreen::TrophiesScreen);
  Screenshot("trophies_nine_1024");
  // The last drawn cup stands third in the second row.
  EXPECT_EQ(program->TrophiesScreen.Trophy.Position.x, 10 + 170 * 2);
  EXPECT_EQ(program->TrophiesScreen.Trophy.Position.y, 290);
  EXPECT_LE(program->TrophiesScreen.Trophy.Position.y + kCup.y, 768);
}

struct HintCase {
  const char* language;
  const char* title;
};

void PrintTo(const HintCase& c, std::ostream* os) { *os << c.language; }

class EmptyHint : public TrophiesScreen, public ::testing::WithParamInterface<HintCase> {};

TEST_P(EmptyHint, SaysHowToEarnATrophyInTheCurrentLanguage) {
  WriteSettings(std::string("<Settings><Language>") + GetParam().language + "</Language></Settings>");
  Profile().Trophies = 0;
  OpenTrophies();
  Screenshot(std::string("trophies_empty_") + GetParam().language);
  EXPECT_EQ(program->TrophiesScreen.EmptyTitleFont.GetText(), GetParam().title);
  EXPECT_FALSE(program->TrophiesScreen.EmptyHowFont.GetText().empty());
  // White letters on the dark panel across the middle of the window.
  int white = 0, dark = 0;
  for (int x = 150; x < 650; ++x)
    for (int y = 150; y < 228; ++y) {
      TovColor c = PixelAt(x, y);
      if (c.r > 230 && c.g > 230 && c.b > 230) ++white;
      if (c.r < 90 && c.g < 90 && c.b < 90) ++dark;
    }
  EXPECT_GT(white, 300);
  EXPECT_GT(dark, 10000);
}

INSTANTIATE_TEST_SUITE_P(Table, EmptyHint,
                         ::testing::Values(HintCase{"German", "Noch keine Troph\xE4" "e erspielt"},
                                           HintCase{"English", "No trophies yet"}));

TEST_F(TrophiesScreen, TheHintGoesOnceATrophyIsWon) {
  Profile().Trophies = 1;
  OpenTrophies();
  // The panel's place shows the background and the first cup, no dark box.
  int dark = 0;
  for (int x = 400; x < 650; ++x) {
    TovColor c = PixelAt(x, 190);
    if (c.r < 90 && c.g < 90 && c.b < 90) ++dark;
  }
  EXPECT_LT(dark, 50);
}

}  // namespace
