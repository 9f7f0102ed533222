// Pictures of the real city map of Dererozi for a person to look at, saved to
// <build>/screenshots: the start position, the far corner, an info panel near the
// right edge, a detail picture, the panorama, the filter strip in both groupings
// and languages, and overview tiles of the whole map picture with every point of
// map.xml marked and named. A few pixels prove that each picture drew.
#include <set>

#include "app/CityMapScreen.h"
#include "app/FilterStrip.h"
#include "appdata/Resources.h"
#include "framework/Pixels.h"
#include "framework/TovTrueTypeFont.h"
#include "map/Map.h"
#include "support/Scenario.h"
#include "support/Screenshot.h"

namespace {


class MapScreenshots : public ScenarioTest {
 protected:
  void OpenCityMap(const char* language = "German") {
    WriteSettings(std::string("<Settings><Language>") + language + "</Language></Settings>");
    Start();
    ClickOn(program->MainMenu.Map);
    ASSERT_EQ(Screen(), TActiveScreen::CityMap);
    HoverAt(400, 330);  // on the map, away from every marker and arrow
  }
  TMap& Map() { return *CityMapObject(); }
  int PointTitled(const std::string& title) {
    for (size_t i = 0; i < Map().MapPoints.size(); ++i)
      if (Map().MapPoints[i]->Info.Title == title) return static_cast<int>(i);
    ADD_FAILURE() << title;
    return 0;
  }
  void MoveMarkerTo(int i, TovVector2i at) {
    const TovVector2i now = Map().MapPoints[i]->Marker.Position;
    Map().MoveBy(MakeVector2i(at.x - now.x, at.y - now.y));
  }
  bool IsWhite(int x, int y) {
    TovColor c = PixelAt(x, y);
    return c.r == 255 && c.g == 255 && c.b == 255;
  }
};

TEST_F(MapScreenshots, StartPosition) {
  OpenCityMap();
  Screenshot("map_start_German");
  EXPECT_EQ(Map().MapImage.Position.y, 80);
  EXPECT_FALSE(IsWhite(400, 330));
}

TEST_F(MapScreenshots, FarCornerReachedWithTheKeys) {
  OpenCityMap();
  TestInput::PressKey(SDLK_RIGHT);
  TestInput::PressKey(SDLK_DOWN);
  Frames(500);
  Screenshot("map_far_corner");
  const TovVector2i at = Map().MapImage.Position;
  EXPECT_GE(at.x + Map().MapImage.ImageWidth(), 797);
  EXPECT_LE(at.x + Map().MapImage.ImageWidth(), 800);
  EXPECT_GE(at.y + Map().MapImage.ImageHeight(), 597);
  EXPECT_LE(at.y + Map().MapImage.ImageHeight(), 600);
}

TEST_F(MapScreenshots, InfoPanelNearTheRightEdge) {
  OpenCityMap();
  const int i = PointTitled("Zeughaus");
  MoveMarkerTo(i, MakeVector2i(690, 300));
  HoverAt(690, 300);
  Frames(1);
  Screenshot("map_panel_right_edge");
  TMapPoint& p = *Map().MapPoints[i];
  ASSERT_TRUE(p.Hovered);
  EXPECT_LT(p.Panel.Position.x + p.Panel.Width(), 690) << "the panel flipped to the marker's left";
}

TEST_F(MapScreenshots, DetailPicture) {
  OpenCityMap();
  const int i = PointTitled("Dom Unserer Lieben Frau");
  MoveMarkerTo(i, MakeVector2i(400, 300));
  ClickAt(400, 300);
  ASSERT_EQ(Map().Mode, TMapMode::PictureView);
  HoverAt(400, 330);
  Screenshot("map_detail_picture");
  EXPECT_FALSE(IsWhite(400, 300));
}

TEST_F(MapScreenshots, Panorama) {
  OpenCityMap();
  const int i = PointTitled("Aussichtsterrasse am S\xFC" "dkai");
  MoveMarkerTo(i, MakeVector2i(400, 300));
  ClickAt(400, 300);
  ASSERT_EQ(Map().Mode, TMapMode::PanoramaView);
  HoverAt(400, 330);
  Screenshot("map_panorama");
  TestInput::PressKey(SDLK_RIGHT);
  Frames(700);  // 3200 pixels wide, 4 a frame
  Screenshot("map_panorama_scrolled");
  EXPECT_EQ(Map().Panorama.Position.x + Map().Panorama.ImageWidth(), 800);
}

struct StripCase {
  const char* language;
  bool profiles;
};

TEST_F(MapScreenshots, FilterStripInBothGroupingsAndLanguages) {
  std::set<uint64_t> strips;
  for (StripCase c : {StripCase{"German", false}, StripCase{"German", true}, StripCase{"English", false},
                      StripCase{"English", true}}) {
    if (program) {
      program->Shutdown();
      program.reset();
      App->DestroyWindow(-1);
    }
    OpenCityMap(c.language);
    if (c.profiles) ClickOn(FilterStrip().Switch);
    HoverAt(400, 330);
    const uint64_t on = RegionDigest(271, 41, 104, 24);
    ClickOn(c.profiles ? FilterStrip().Tourist : FilterStrip().Restaurants);  // one switch off: both states
    HoverAt(400, 330);
    EXPECT_NE(RegionDigest(271, 41, 104, 24), on) << c.language << ": the switched button looks the same";
    const std::string name =
        std::string("map_strip_") + (c.profiles ? "profiles_" : "categories_") + c.language;
    SDL_Surface* strip = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 80, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_Rect area = MakeSdlRect(0, 0, 800, 80);
    SDL_BlitSurface(Display()->Screen, &area, strip, nullptr);
    SavePng(strip, ScreenshotDir() + name + ".png");
    SDL_FreeSurface(strip);
    EXPECT_EQ(Map().FilterPanel, c.profiles);
    strips.insert(RegionDigest(0, 0, 800, 80));
  }
  // Grouping and language each change what the strip shows.
  EXPECT_EQ(strips.size(), 4u);
}

// The whole map picture with every marker at its place and its index and title
// beside it, cut into 800 x 600 tiles: what a person checks the places against.
TEST_F(MapScreenshots, OverviewTilesWithEveryPointNamed) {
  OpenCityMap();
  TMap& map = Map();
  const int w = map.MapImage.ImageWidth(), h = map.MapImage.ImageHeight();
  SDL_Surface* whole = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  SDL_BlitSurface(map.MapImage.Image, nullptr, whole, nullptr);
  TovTrueTypeFont font;
  font.LoadFont(DefaultFontFile(), 11);
  font.SetRenderQuality(TovRenderQuality::Blended);
  font.SetEncoding(TovTextEncoding::Latin1);
  font.SetStyle(TovFontStyle::Bold);
  font.SetColor(MakeColor(0, 0, 0));
  font.SetTarget(whole);
  const TovVector2i shift = map.MapImage.Position;
  for (size_t i = 0; i < map.MapPoints.size(); ++i) {
    TMapPoint& p = *map.MapPoints[i];
    const TovVector2i screen = p.Marker.Position;
    p.Marker.Position = MakeVector2i(screen.x - shift.x, screen.y - shift.y);
    p.Marker.SetClipRect(p.Info.NormalRect);
    p.Marker.DrawTo(whole);
    const TovVector2i at = p.Marker.Position;
    FillRect(whole, MakeRect(at.x - 1, at.y - 1, 3, 3), 0xFF00FF);
    font.DrawText(MakeVector2i(at.x + 18, at.y - 7), std::to_string(i) + " " + p.Info.Title, TovAlign::None,
                  TovAlign::None);
    p.Marker.Position = screen;
    EXPECT_TRUE(at.x >= 0 && at.x < w && at.y >= 0 && at.y < h) << p.Info.Title << " lies off the map";
  }
  for (int row = 0; row * 600 < h; ++row)
    for (int col = 0; col * 800 < w; ++col) {
      SDL_Surface* tile = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 32, 0xFF0000, 0xFF00, 0xFF, 0);
      SDL_Rect area = MakeSdlRect(col * 800, row * 600, 800, 600);
      SDL_BlitSurface(whole, &area, tile, nullptr);
      SavePng(tile, ScreenshotDir() + "map_overview_" + std::to_string(row) + "_" + std::to_string(col) + ".png");
      SDL_FreeSurface(tile);
    }
  SDL_FreeSurface(whole);
}

}  // namespace
