// Finding map points by name and the scroll that brings one into view: the
// folding of umlauts and case, the file-order limit of five, and where the map
// goes for points in the middle, near each edge and on an axis that does not
// scroll. Also the map's side of the search: covered pointer, keys, highlight.
#include <string>
#include <vector>

#include "MapFixture.h"
#include "framework/TovXmlElement.h"
#include "map/PlaceFinder.h"

namespace {

using mapfixture::MapTest;
using mapfixture::Point;

std::string L1(const char* utf8) { return Utf8ToLatin1(utf8); }

TEST(PlaceFinderFold, LowersLatin1SpellsOutUmlautsAndSharpSAndDropsOtherAccents) {
  struct Case {
    const char* utf8;
    const char* folded;  // ASCII
  } cases[] = {{"Steinerne Brücke", "steinerne bruecke"}, {"STRAßE", "strasse"},
               {"ÄÖÜäöü", "aeoeueaeoeue"},             {"Fässer", "faesser"},
               {"Zeughaus 12", "zeughaus 12"},           {"", ""},
               // Every other accent goes: "cafe" finds "Café Domblick".
               {"Café Domblick", "cafe domblick"},       {"ÀÁÂÃÅàáâãå", "aaaaaaaaaa"},
               {"Ça ÇA", "ca ca"},                       {"Niño ÑAND", "nino nand"},
               {"ÈÉÊËÌÍÎÏ", "eeeeiiii"},                 {"ÒÓÔÕØòóôõø", "oooooooooo"},
               {"ÙÚÛùúû ÝýÿÆæÐðÞþ", "uuuuuu yyyaeaeddthth"}};
  for (const Case& c : cases) EXPECT_EQ(TPlaceFinder::Fold(L1(c.utf8)), c.folded) << c.utf8;
  // × and ÷ are no letters and stay.
  EXPECT_EQ(TPlaceFinder::Fold(L1("CAFÉ × ÷")), L1("cafe × ÷"));
}

class PlaceFinderTest : public MapTest {
 protected:
  // Seven points across the 1200 x 900 picture; titles chosen for the folding.
  void MakeTitledMap() {
    std::vector<Point> points = {
        {600, 450, "sight"}, {20, 30, "shop"},         {1180, 880, "culture"}, {600, 10, "restaurant"},
        {100, 450, "leisure"}, {700, 500, "nightlife"}, {650, 460, "sight"}};
    const char* titles[] = {"Steinerne Brücke", "Brückenkiosk", "Bruecke am Wall", "Grüner Baum",
                            "Straßenfest",      "Strassencafé", "Alte Brücke"};
    for (size_t i = 0; i < points.size(); ++i) points[i].title = titles[i];
    MakeMap(1200, 900, points);
  }
  std::vector<int> Found(const std::string& latin1) {
    TFoundPlaces found = finder.Find(*map, latin1);
    return std::vector<int>(found.Index.begin(), found.Index.begin() + static_cast<long>(found.Count));
  }
  TPlaceFinder finder;
};

TEST_F(PlaceFinderTest, FindsTitlesContainingTheTextWithAccentsAndCaseAlike) {
  MakeTitledMap();
  struct Case {
    const char* utf8;
    std::vector<int> expected;
  } cases[] = {
      {"brücke", {0, 1, 2, 6}},  {"BRUECKE", {0, 1, 2, 6}}, {"Grün", {3}},   {"gruen", {3}},
      {"straße", {4, 5}},        {"STRASS", {4, 5}},        {"café", {5}},   {"cafe", {5}},
      {"e", {0, 1, 2, 3, 4}},    {"", {}},                  {"xyz", {}},     {"ü", {0, 1, 2, 3, 6}},
  };
  for (const Case& c : cases) EXPECT_EQ(Found(L1(c.utf8)), c.expected) << c.utf8;
}

TEST_F(PlaceFinderTest, HiddenCategoriesAreSearchedAndBringSwitchesThemOn) {
  MakeTitledMap();
  ShowShops = false;
  EXPECT_EQ(Found(L1("kiosk")), std::vector<int>{1});
  TPlaceFinder::Bring(*map, 1, MakeVector2i(400, 340));
  EXPECT_TRUE(ShowShops);
  Step();
  EXPECT_TRUE(map->MapPoints[1]->Marker.Visible);
}

// The 1200 x 900 picture in an 800 x 600 window may rest from x = -400 to 0 and
// from y = -300 to 80; the centre of the map area is (400, 340).
TEST_F(PlaceFinderTest, ScrollTargetCentresThePointAsFarAsTheBoundsAllow) {
  MakeTitledMap();
  map->MoveBy(MakeVector2i(-100, -50));  // somewhere in between, to start from
  struct Case {
    const char* name;
    int point;
    TovVector2i expected;  // the map picture's position
  } cases[] = {
      {"middle", 0, {-200, -110}},
      {"top left corner", 1, {0, 80}},
      {"bottom right corner", 2, {-400, -300}},
      {"top edge, centred across", 3, {-200, 80}},
      {"left edge, centred down", 4, {0, -110}},
      {"unknown index", 99, {-100, 30}},
      {"negative index", -1, {-100, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TovVector2i at = TPlaceFinder::ScrollTarget(*map, c.point, MakeVector2i(400, 340));
    EXPECT_EQ(at.x, c.expected.x);
    EXPECT_EQ(at.y, c.expected.y);
  }
  TPlaceFinder::Bring(*map, 0, MakeVector2i(400, 340));
  EXPECT_EQ(MarkerAt(0).x, 400);
  EXPECT_EQ(MarkerAt(0).y, 340);
  EXPECT_EQ(MapAt().x, -200);
}

TEST_F(PlaceFinderTest, AnAxisThatDoesNotScrollKeepsItsPosition) {
  MakeMap(800, 900, {{700, 850, "sight"}});
  const TovVector2i at = TPlaceFinder::ScrollTarget(*map, 0, MakeVector2i(400, 340));
  EXPECT_EQ(at.x, 0) << "as wide as the window";
  EXPECT_EQ(at.y, -300);
}

// While the search list covers part of the map, the pointer there reaches no
// marker and no arrow; the keys scroll only while KeysScroll is on.
TEST_F(PlaceFinderTest, CoveredAreaAndKeysAreKeptFromTheMap) {
  MakeMap();
  map->CoveredArea = MakeRect(300, 80, 200, 200);
  PointerAt(400, 100);  // on the up arrow
  map->MoveBy(MakeVector2i(0, -40));
  Step(3);
  EXPECT_EQ(MapAt().y, 40) << "the covered up arrow does not scroll";
  map->CoveredArea = MakeRect(0, 0, 0, 0);
  Step(1);
  EXPECT_EQ(MapAt().y, 44);

  PointerAt(700, 500);
  map->KeysScroll = false;
  TestInput::PressKey(SDLK_LEFT);
  Pump();
  Step(3);
  EXPECT_EQ(MapAt().x, 0);
  map->MoveBy(MakeVector2i(-40, 0));
  Step(2);
  EXPECT_EQ(MapAt().x, -40) << "keys off";
  map->KeysScroll = true;
  Step(2);
  EXPECT_EQ(MapAt().x, -32);
  TestInput::ReleaseKey(SDLK_LEFT);
  Pump();
}

TEST_F(PlaceFinderTest, CoveredMarkerTakesNoClickAndHighlightedMarkerShowsItsSecondFrame) {
  MakeMap();
  map->CoveredArea = MakeRect(180, 160, 40, 40);
  Click(MarkerAt(0));  // point 0 (a sight with a picture) at (200, 180)
  EXPECT_EQ(map->Mode, TMapMode::MapView);

  map->CoveredArea = MakeRect(0, 0, 0, 0);
  PointerAt(700, 500);
  map->HighlightedPoint = 1;
  Step(2);
  EXPECT_TRUE(PixelIs(MarkerAt(1).x, MarkerAt(1).y, mapfixture::kMarkerHover));
  EXPECT_TRUE(PixelIs(MarkerAt(0).x, MarkerAt(0).y, mapfixture::kMarkerNormal));
}

}  // namespace
