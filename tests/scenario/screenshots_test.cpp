// Saves a picture of every shell screen in both languages to <build>/screenshots,
// for a person to look at, and checks the pixels that prove each screen drew: the
// header and background, the menus' points box, one cup for each trophy.
#include <vector>

#include "appdata/Profile.h"
#include "support/Scenario.h"

namespace {

struct ShotCase {
  const char* name;
  const char* language;
  TovButton TMainMenuScreen::*menuButton;  // the main-menu button that leads there, if any
};

void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.name << "_" << c.language; }

class Screenshots : public ScenarioTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(Screenshots, ScreenDrawsBackgroundHeaderAndItsWidgets) {
  WriteSettings(std::string("<Settings><Language>") + GetParam().language + "</Language></Settings>");
  Profile().Trophies = 3;
  Profile().Points = 420;
  Start();
  if (GetParam().menuButton) ClickOn(program->MainMenu.*GetParam().menuButton);
  HoverAt(kButtonX, ButtonY(250));
  Frames(1);
  Screenshot(std::string(GetParam().name) + "_" + GetParam().language);
  // Header strip on top, a picture below it: neither is the white clear colour.
  for (auto [x, y] : {std::pair{400, 40}, std::pair{200, 300}}) {
    TovColor c = PixelAt(x, y);
    EXPECT_FALSE(c.r == 255 && c.g == 255 && c.b == 255) << x << "," << y;
  }
  // The menus' box with the points label at the top right: black at alpha 192.
  if (Screen() == TActiveScreen::MainMenu || Screen() == TActiveScreen::GamesMenu) {
    int dark = 0;
    for (int x = 700; x < 800; ++x) {
      TovColor c = PixelAt(x, 84);
      dark += c.r < 80 && c.g < 80 && c.b < 80;
    }
    EXPECT_GT(dark, 50) << "no points box";
  }
  // The trophies screen: a cup at each of the first three places, 170 pixels
  // apart from (10, 90), and none at the fourth. The cups stand over the
  // background, so each place is compared with itself for one trophy more or less.
  if (Screen() == TActiveScreen::TrophiesScreen) {
    const int w = program->TrophiesScreen.Trophy.Width(), h = program->TrophiesScreen.Trophy.Height();
    ASSERT_GT(w, 0);
    auto place = [&](int i) { return RegionDigest(10 + 170 * i, 90, w, h); };
    const uint64_t third = place(2), fourth = place(3);
    Profile().Trophies = 4;
    Frames(1);
    EXPECT_NE(place(3), fourth) << "a fourth cup already with three trophies";
    Profile().Trophies = 2;
    Frames(1);
    EXPECT_NE(place(2), third) << "no third cup with three trophies";
  }
}

// The trophies screen draws one picture per trophy, 170 pixels apart from (10, 90),
// and nothing at the places beyond: each place is compared across one to four
// trophies (four fit one row of 800 pixels), so a place shows the same picture
// exactly when it holds a cup in both. (No trophy at all shows a hint instead.)
TEST_F(ScenarioTest, TrophiesScreenDrawsOnePicturePerTrophy) {
  Profile().Trophies = 1;
  Start();
  ClickOn(program->MainMenu.Trophies);
  ASSERT_EQ(Screen(), TActiveScreen::TrophiesScreen);
  Frames(1);
  const int w = program->TrophiesScreen.Trophy.Width(), h = program->TrophiesScreen.Trophy.Height();
  ASSERT_GT(w, 0);
  constexpr int kPlaces = 4;
  std::vector<std::vector<uint64_t>> digests;  // [trophies - 1][place]
  for (int trophies = 1; trophies <= kPlaces; ++trophies) {
    Profile().Trophies = trophies;
    Frames(1);
    digests.emplace_back();
    for (int i = 0; i < kPlaces; ++i) digests.back().push_back(RegionDigest(10 + 170 * i, 90, w, h));
  }
  const std::vector<uint64_t>& full = digests.back();
  for (int trophies = 1; trophies < kPlaces; ++trophies)
    for (int i = 0; i < kPlaces; ++i)
      EXPECT_EQ(digests[trophies - 1][i] == full[i], i < trophies)
          << trophies << " trophies, place " << i;
}

INSTANTIATE_TEST_SUITE_P(Table, Screenshots,
                         ::testing::Values(ShotCase{"main_menu", "German", nullptr},
                                           ShotCase{"main_menu", "English", nullptr},
                                           ShotCase{"games_menu", "German", &TMainMenuScreen::Start},
                                           ShotCase{"games_menu", "English", &TMainMenuScreen::Start},
                                           ShotCase{"trophies", "German", &TMainMenuScreen::Trophies},
                                           ShotCase{"settings", "German", &TMainMenuScreen::Settings},
                                           ShotCase{"settings", "English", &TMainMenuScreen::Settings}));

}  // namespace

#include "app/LoadScreen.h"
#include "appdata/Resources.h"

namespace {

TEST_F(ScenarioTest, LoadingScreenWithTheRealLogo) {
  Start();
  Display()->Clear();
  TLoadScreen loading(ImagePath() + "logo.png", MakeRect(0, 0, 220, 124), MakeRect(200, 460, 400, 25),
                      MakeColor(255, 127, 0));
  loading.StepCount = 7;
  for (int i = 0; i < 4; ++i) loading.Step();
  Screenshot("loading_screen");
  TovColor bar = PixelAt(200 + 100, 470), rest = PixelAt(200 + 300, 470);
  EXPECT_EQ(std::make_tuple(bar.r, bar.g, bar.b), std::make_tuple(255, 127, 0));
  EXPECT_EQ(std::make_tuple(rest.r, rest.g, rest.b), std::make_tuple(255, 255, 255));
}

}  // namespace
