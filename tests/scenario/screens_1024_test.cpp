// Every screen at 1024 x 768 in both languages, saved to <build>/screenshots for a
// person to look at: the menus, the city map, the trophies, every game, and the
// new panels (the coin collector's start panel, the pause signs). The art covers
// the larger window: no column right of x 800 and no row below y 600 is left in
// the white of an uncovered window.
#include <string>
#include <vector>

#include "app/CityMapScreen.h"
#include "appdata/Profile.h"
#include "map/Map.h"
#include "support/Scenario.h"

namespace {

constexpr int kMiddleX = 1024 / 2;

struct Visit {
  const char* name;
  std::vector<int> buttonTops;  // menu buttons clicked in turn, in the middle of the window
  std::vector<SDLKey> keys;     // then these keys, each tapped
};

class Screens1024Base : public ScenarioTest {
 protected:
  void ExpectNoWhiteBand() {
    // A white band is a column right of 800 or a row below 600 that is mostly
    // white (over 60 %: the header and the status bar cover the rest of an
    // uncovered column); white streets or clouds never fill that much.
    auto white = [this](int x, int y) {
      TovColor p = PixelAt(x, y);
      return p.r >= 250 && p.g >= 250 && p.b >= 250;
    };
    int whiteColumns = 0, whiteRows = 0;
    for (int x = 800; x < 1024; ++x) {
      int count = 0;
      for (int y = 0; y < 768; ++y) count += white(x, y);
      whiteColumns += count * 10 > 768 * 6;
    }
    for (int y = 600; y < 768; ++y) {
      int count = 0;
      for (int x = 0; x < 1024; ++x) count += white(x, y);
      whiteRows += count * 10 > 1024 * 6;
    }
    EXPECT_EQ(whiteColumns, 0);
    EXPECT_EQ(whiteRows, 0);
  }
};

struct VisitCase {
  Visit visit;
  const char* language;
};

void PrintTo(const VisitCase& c, std::ostream* os) { *os << c.visit.name << "_" << c.language; }

class Screens1024 : public Screens1024Base, public ::testing::WithParamInterface<VisitCase> {};

TEST_P(Screens1024, CoverTheLargeWindow) {
  const VisitCase& c = GetParam();
  WriteSettings(std::string("<Settings><Width>1024</Width><Height>768</Height><Language>") + c.language +
                "</Language></Settings>");
  Profile().Trophies = 3;
  Profile().Points = 420;
  Start();
  for (int top : c.visit.buttonTops) ClickAt(kMiddleX, ButtonY(top));
  for (SDLKey key : c.visit.keys) Key(key);
  Frames(3);
  Screenshot(std::string(c.visit.name) + "_1024_" + c.language);
  ExpectNoWhiteBand();
}

const Visit kVisits[] = {
    {"main_menu", {}, {}},
    {"games_menu", {200}, {}},
    {"city_map", {250}, {}},
    {"trophies", {300}, {}},
    {"settings", {350}, {}},
    {"jumpnrun", {200, 200}, {}},
    {"jumpnrun_paused", {200, 200}, {SDLK_p}},
    {"quiz", {200, 250}, {}},
    {"memory", {200, 300}, {}},
    {"coins_start_panel", {200, 350}, {}},
    {"coins_paused", {200, 350}, {SDLK_SPACE, SDLK_p}},
};

std::vector<VisitCase> AllVisits() {
  std::vector<VisitCase> cases;
  for (const Visit& v : kVisits)
    for (const char* language : {"German", "English"}) cases.push_back({v, language});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, Screens1024, ::testing::ValuesIn(AllVisits()),
                         [](const ::testing::TestParamInfo<VisitCase>& info) {
                           return std::string(info.param.visit.name) + "_" + info.param.language;
                         });

// The city map's detail picture and panorama, opened from a marker moved under the pointer.
class MapPictures1024 : public Screens1024Base, public ::testing::WithParamInterface<const char*> {};

TEST_P(MapPictures1024, CoverTheLargeWindow) {
  WriteSettings("<Settings><Width>1024</Width><Height>768</Height></Settings>");
  Start();
  ClickAt(kMiddleX, ButtonY(250));
  ASSERT_EQ(Screen(), TActiveScreen::CityMap);
  TMap& map = *CityMapObject();
  for (auto& point : map.MapPoints) {
    if (point->Info.Title != GetParam()) continue;
    const TovVector2i at = point->Marker.Position;
    map.MoveBy(MakeVector2i(400 - at.x, 300 - at.y));
  }
  ClickAt(400, 300);
  ASSERT_NE(map.Mode, TMapMode::MapView);
  HoverAt(400, 330);
  Screenshot(std::string("map_") + (map.Mode == TMapMode::PanoramaView ? "panorama" : "detail") + "_1024");
  ExpectNoWhiteBand();
}

INSTANTIATE_TEST_SUITE_P(Table, MapPictures1024,
                         ::testing::Values("Dom Unserer Lieben Frau", "Aussichtsterrasse am S\xFC" "dkai"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.index == 0 ? "DetailPicture" : "Panorama");
                         });

}  // namespace
