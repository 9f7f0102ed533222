// The city map inside the shell, with the real map of Dererozi: the filter strip
// in both groupings, the panorama and picture views with back and Escape on both
// map screens, and what the map keeps between visits.
#include "app/CityMapScreen.h"
#include "app/FilterStrip.h"
#include "app/ScreenObjects.h"
#include "framework/Pixels.h"
#include "map/CategorySwitches.h"
#include "map/Map.h"
#include "support/Scenario.h"

namespace {

// The middle of the 800 x 600 window, where points are scrolled before being clicked.
constexpr TovVector2i kCentre{400, 300};

class CityMapShell : public ScenarioTest {
 protected:
  // Starts the shell and enters the city map from the main menu's Map button.
  void OpenCityMap() {
    Start();
    ClickOn(program->MainMenu.Map);
    ASSERT_EQ(Screen(), TActiveScreen::CityMap);
  }
  TMap& Map() { return *CityMapObject(); }
  // Returns the first point in MapPoints order that passes the test; with no match it records a
  // failure and returns 0, so the test goes on with point 0.
  int FirstPoint(const std::function<bool(const TMapPoint&)>& wanted) {
    for (size_t i = 0; i < Map().MapPoints.size(); ++i)
      if (wanted(*Map().MapPoints[i])) return static_cast<int>(i);
    ADD_FAILURE() << "no such point in map.xml";
    return 0;
  }
  int Picture() {
    return FirstPoint([](const TMapPoint& p) {
      // A picture point is clickable, is not a panorama and names a picture file.
      return p.Info.Clickable && p.Info.PointType != "panorama" && !p.Info.PictureFile.empty();
    });
  }
  int Panorama() {
    return FirstPoint([](const TMapPoint& p) { return p.Info.Clickable && p.Info.PointType == "panorama"; });
  }
  // Scrolls the map so that the point's marker sits at the centre, and clicks it.
  void OpenPoint(int i) {
    // For a marker at (1000, 250) the shift is (-600, 50).
    const TovVector2i at = Map().MapPoints[i]->Marker.Position;
    Map().MoveBy(MakeVector2i(kCentre.x - at.x, kCentre.y - at.y));
    ClickAt(kCentre.x, kCentre.y);
  }
  void Back() { ClickBack(); }
  void Escape() { Key(SDLK_ESCAPE); }
  // A button counts as on when its sprite is clipped from the row at y 25, the second row of
  // 25-pixel frames.
  bool ClipIsOn(const TovButton& b) { return b.Sprite->GetClipRect().y == 25; }
  // Counts the sights and the hidden ones, expects them all in one state, and returns true only
  // when none is hidden.
  bool SightsShown() {
    int hidden = 0, sights = 0;
    for (auto& p : Map().MapPoints)
      if (p->Info.PointType == "sight") ++sights, hidden += p->Marker.Visible ? 0 : 1;
    EXPECT_GT(sights, 0);
    EXPECT_TRUE(hidden == 0 || hidden == sights) << "all sights alike";
    return hidden == 0;
  }
};

struct RoundTripCase {
  const char* language;
  const char* sights;   // caption of the category button
  const char* tourist;  // caption of the profile button
  // The expected x of the left map label's clip rectangle for this language.
  int labelX;           // left map label's clip
};
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.language; }

class FilterRoundTrip : public CityMapShell, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(FilterRoundTrip, TouristenOffThenTouristOnAcrossBothGroupings) {
  const RoundTripCase& c = GetParam();
  // The settings are written before Start, so the language applies from the first screen.
  WriteSettings(std::string("<Settings><Language>") + c.language + "</Language></Settings>");
  OpenCityMap();
  TFilterStrip& strip = FilterStrip();
  EXPECT_EQ(strip.Sights.Caption, c.sights);
  EXPECT_EQ(strip.Tourist.Caption, c.tourist);
  EXPECT_EQ(strip.LeftMapLabel.GetClipRect().x, c.labelX);
  EXPECT_TRUE(ClipIsOn(strip.Sights));

  // Clicking Tourists in the category grouping turns sights off; the profile grouping's Tourist
  // button must then show the same switch off and turn it back on.
  ClickOn(FilterStrip().Sights);
  EXPECT_FALSE(ShowSights);
  EXPECT_FALSE(ClipIsOn(strip.Sights)) << "the new state shows in the frame of the click";
  EXPECT_TRUE(SightsShown()) << "the map drew before the strip";
  Frames(1);
  EXPECT_FALSE(SightsShown()) << "hidden from the next frame";

  ClickOn(FilterStrip().Switch);
  EXPECT_TRUE(Map().FilterPanel);
  Frames(1);
  EXPECT_FALSE(ClipIsOn(strip.Tourist)) << "the profile button shows the same switch, off";

  ClickOn(FilterStrip().Tourist);
  EXPECT_TRUE(ShowSights);
  Frames(1);
  EXPECT_TRUE(SightsShown());

  ClickOn(FilterStrip().Switch);
  EXPECT_FALSE(Map().FilterPanel);
  Frames(1);
  EXPECT_TRUE(ClipIsOn(strip.Sights));
}

// Each case is named after its language.
INSTANTIATE_TEST_SUITE_P(Languages, FilterRoundTrip,
                         ::testing::Values(RoundTripCase{"German", "Touristen", "Tourist", 0},
                                           RoundTripCase{"English", "Tourists", "Tourist", 26}),
                         [](const auto& info) { return std::string(info.param.language); });

// Every button of both groupings flips exactly its own switch, and back.
TEST_F(CityMapShell, EachFilterButtonTogglesItsOwnSwitch) {
  // Each case pairs a button, found through a member pointer, with the switch it must clear; the
  // profile buttons map onto the category switches, for example Businessman onto leisure and
  // Family onto shops.
  struct Case {
    bool profiles;
    TovButton TFilterStrip::*button;
    bool* shown;
  } cases[] = {{false, &TFilterStrip::Sights, &ShowSights},         {false, &TFilterStrip::Nightlife, &ShowNightlife},
               {false, &TFilterStrip::Restaurants, &ShowRestaurants}, {false, &TFilterStrip::Shops, &ShowShops},
               {false, &TFilterStrip::Culture, &ShowCulture},       {false, &TFilterStrip::Leisure, &ShowLeisure},
               {true, &TFilterStrip::Businessman, &ShowLeisure},    {true, &TFilterStrip::Student, &ShowCulture},
               {true, &TFilterStrip::Family, &ShowShops},           {true, &TFilterStrip::Tourist, &ShowSights},
               {true, &TFilterStrip::EatingOut, &ShowRestaurants},  {true, &TFilterStrip::GoingOut, &ShowNightlife}};
  bool* all[] = {&ShowSights, &ShowNightlife, &ShowRestaurants, &ShowShops, &ShowCulture, &ShowLeisure};
  OpenCityMap();
  for (const Case& c : cases) {
    const TovButton& button = FilterStrip().*c.button;
    SCOPED_TRACE(testing::Message() << "button at " << button.Position.x << "," << button.Position.y
                                    << (c.profiles ? " (profiles)" : ""));
    // The grouping is switched only when it differs from the case's, so the cases do not depend on
    // their order.
    if (Map().FilterPanel != c.profiles) ClickOn(FilterStrip().Switch);
    ClickOn(button);
    // After one click only the case's own switch is off; the second click restores all six, so
    // every case starts with everything shown.
    for (bool* flag : all) EXPECT_EQ(*flag, flag != c.shown);
    ClickOn(button);
    for (bool* flag : all) EXPECT_TRUE(*flag);
  }
}

TEST_F(CityMapShell, OverAPictureTheStripIsGoneButTheSwitchStillFlips) {
  OpenCityMap();
  OpenPoint(Picture());
  ASSERT_EQ(Map().Mode, TMapMode::PictureView);
  ClickOn(FilterStrip().Sights);
  EXPECT_TRUE(ShowSights) << "the hidden button takes no click";
  SDL_Surface* header = Objects().Header.Image;
  Uint8 r, g, b;
  // Compares the screen pixel with the header image's pixel at the same coordinates, so the header
  // is taken to lie at the window's origin.
  SDL_GetRGB(GetPixel(header, 158 + 52, 8 + 12), header->format, &r, &g, &b);
  TovColor under = PixelAt(158 + 52, 8 + 12);
  EXPECT_EQ(std::make_tuple(under.r, under.g, under.b), std::make_tuple(r, g, b)) << "the plain header shows";
  ClickOn(FilterStrip().Switch);
  EXPECT_TRUE(Map().FilterPanel);
}

struct ViewCase {
  const char* name;
  bool quizMap;
  // Selects which view OpenPoint opens before Back or Escape is sent.
  int view;  // 0 map view, 1 a detail picture, 2 the panorama
  bool escape;
  TActiveScreen screen;
  TMapMode mode;
};
void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }

class MapViews : public CityMapShell, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(MapViews, BackAndEscapeCloseTheViewOrLeave) {
  const ViewCase& c = GetParam();
  // The quiz's map is reached through OpenMapLook after Start instead of the main menu.
  if (c.quizMap) {
    Start();
    OpenMapLook();
  } else {
    OpenCityMap();
  }
  if (c.view == 1) OpenPoint(Picture());
  if (c.view == 2) OpenPoint(Panorama());
  ASSERT_EQ(Map().Mode, c.view == 0 ? TMapMode::MapView : c.view == 1 ? TMapMode::PictureView
                                                                       : TMapMode::PanoramaView);
  if (c.escape)
    Escape();
  else
    Back();
  EXPECT_EQ(Screen(), c.screen);
  EXPECT_EQ(Map().Mode, c.mode);
}

// On the quiz map, Escape from a picture leaves straight for the games menu and the mode stays
// PictureView, while Back from the plain map view returns to the game.
INSTANTIATE_TEST_SUITE_P(
    Table, MapViews,
    ::testing::Values(
        ViewCase{"CityMapBackFromPicture", false, 1, false, TActiveScreen::CityMap, TMapMode::MapView},
        ViewCase{"CityMapEscapeFromPicture", false, 1, true, TActiveScreen::CityMap, TMapMode::MapView},
        ViewCase{"CityMapBackFromPanorama", false, 2, false, TActiveScreen::CityMap, TMapMode::MapView},
        ViewCase{"CityMapEscapeFromPanorama", false, 2, true, TActiveScreen::CityMap, TMapMode::MapView},
        ViewCase{"CityMapBackLeaves", false, 0, false, TActiveScreen::MainMenu, TMapMode::MapView},
        ViewCase{"CityMapEscapeLeaves", false, 0, true, TActiveScreen::MainMenu, TMapMode::MapView},
        ViewCase{"QuizMapBackFromPicture", true, 1, false, TActiveScreen::QuizMap, TMapMode::MapView},
        ViewCase{"QuizMapBackFromPanorama", true, 2, false, TActiveScreen::QuizMap, TMapMode::MapView},
        ViewCase{"QuizMapEscapeFromPictureLeavesAtOnce", true, 1, true, TActiveScreen::GamesMenu,
                 TMapMode::PictureView},
        ViewCase{"QuizMapBackReturnsToTheGame", true, 0, false, TActiveScreen::InGame, TMapMode::MapView}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CityMapShell, ThePanoramaOpensAtItsLeftEdgeEveryTime) {
  OpenCityMap();
  OpenPoint(Panorama());
  // Holding the right arrow for six frames scrolls the panorama to a negative x; reopening it must
  // start again at 0.
  TestInput::PressKey(SDLK_RIGHT);
  Frames(6);
  TestInput::ReleaseKey(SDLK_RIGHT);
  Frames(1);
  EXPECT_LT(Map().Panorama.Position.x, 0);
  Back();
  OpenPoint(Panorama());
  EXPECT_EQ(Map().Panorama.Position.x, 0);
}

// One map for the whole run: its place and the switches survive leaving it and
// coming back, also by the other map screen.
TEST_F(CityMapShell, PlaceAndSwitchesAreKeptBetweenVisitsAndScreens) {
  OpenCityMap();
  TestInput::PressKey(SDLK_RIGHT);
  Frames(10);  // pumps the key, then nine frames of 4 pixels, and one more while
                // the release is pumped
  TestInput::ReleaseKey(SDLK_RIGHT);
  Frames(1);
  // Ten steps of 4 pixels, as counted above, put the map at -40.
  EXPECT_EQ(Map().MapImage.Position.x, -40);
  ClickOn(FilterStrip().Shops);  // shops off
  ASSERT_FALSE(ShowShops);
  Back();
  ASSERT_EQ(Screen(), TActiveScreen::MainMenu);
  ClickOn(program->MainMenu.Map);
  EXPECT_EQ(Map().MapImage.Position.x, -40);
  EXPECT_FALSE(ShowShops);
  EXPECT_FALSE(ClipIsOn(FilterStrip().Shops));

  // The second return goes through the quiz's map screen, which must show the same place and
  // switch state.
  Back();
  OpenMapLook();
  EXPECT_EQ(Map().MapImage.Position.x, -40);
  EXPECT_FALSE(ShowShops);
  for (auto& p : Map().MapPoints)
    if (p->Info.PointType == "shop") {
      EXPECT_FALSE(p->Marker.Visible) << p->Info.Title;
    }
}

TEST_F(CityMapShell, MarkersUnderTheFilterStripDoNotOpenWithItsButtons) {
  OpenCityMap();
  const int i = Picture();
  const TovVector2i at = Map().MapPoints[i]->Marker.Position;
  // Moves a clickable picture marker to screen point (210, 20); the click on the Sights button
  // must only flip the switch, leaving the map in MapView.
  Map().MoveBy(MakeVector2i(158 + 52 - at.x, 8 + 12 - at.y));
  ClickOn(FilterStrip().Sights);
  EXPECT_FALSE(ShowSights);
  EXPECT_EQ(Map().Mode, TMapMode::MapView);
}

TEST_F(CityMapShell, LowGraphicsModeMakesArrowsAndPanelsOpaque) {
  WriteSettings("<Settings><LowGraphicsMode>1</LowGraphicsMode></Settings>");
  OpenCityMap();
  // In this mode the arrow and a hovered point's panel are both drawn fully opaque (alpha 255).
  EXPECT_EQ(Map().ArrowLeft.Alpha, 255);
  const int i = Picture();
  const TovVector2i at = Map().MapPoints[i]->Marker.Position;
  Map().MoveBy(MakeVector2i(kCentre.x - at.x, kCentre.y - at.y));
  HoverAt(kCentre.x, kCentre.y);
  ASSERT_TRUE(Map().MapPoints[i]->Hovered);
  EXPECT_EQ(Map().MapPoints[i]->Panel.Alpha, 255);
}

}  // namespace
