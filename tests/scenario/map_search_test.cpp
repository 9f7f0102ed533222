// The map's search field in the running program, on the real map of Dererozi:
// opening and closing, typing into it (and not into the shell or the map), the
// list with umlauts spelled either way, choosing by click and by Enter, where the
// map comes to rest, hidden categories, Escape's order on both map screens, the
// highlight's two seconds, and screenshots with the list open.
#include <string>
#include <tuple>
#include <vector>

#include "app/CityMapScreen.h"
#include "app/FilterStrip.h"
#include "appdata/Settings.h"
#include "framework/TovXmlElement.h"
#include "map/CategorySwitches.h"
#include "map/Map.h"
#include "support/Scenario.h"

namespace {

using TestInput::TypeText;

std::string L1(const char* utf8) { return Utf8ToLatin1(utf8); }

// The 2400 x 1800 map in the 800 x 600 window rests from x = -1600 to 0 and from
// y = -1200 to 80; the middle of the map area is (400, 340).
constexpr TovVector2i kMiddle{400, 340};
constexpr int kRowX = 400;
int RowY(int row) { return 76 + 38 * row + 17; }

class MapSearchShell : public ScenarioTest {
 protected:
  void OpenCityMap() {
    Start();
    ClickOn(program->MainMenu.Map);
    ASSERT_EQ(Screen(), TActiveScreen::CityMap);
  }
  void Escape() { Key(SDLK_ESCAPE); }
  void ClickSearchSymbol() { ClickOn(FilterStrip().Search); }
  void OpenSearch() {
    ClickSearchSymbol();
    ASSERT_TRUE(Search().IsOpen());
  }
  void Type(const char* utf8) {
    TypeText(L1(utf8));
    Frames(2);
  }
  TMap& Map() { return *CityMapObject(); }
  TMapSearch& Search() { return FilterStrip().SearchField; }
  int PointNamed(const char* utf8) {
    for (size_t i = 0; i < Map().MapPoints.size(); ++i)
      if (Map().MapPoints[i]->Info.Title == L1(utf8)) return static_cast<int>(i);
    ADD_FAILURE() << "no point " << utf8;
    return -1;
  }
  std::vector<std::string> Listed() {
    std::vector<std::string> titles;
    for (size_t i = 0; i < Search().Found.Count; ++i)
      titles.push_back(Map().MapPoints[static_cast<size_t>(Search().Found.Index[i])]->Info.Title);
    return titles;
  }
  TovVector2i MarkerAt(int i) { return Map().MapPoints[static_cast<size_t>(i)]->Marker.Position; }
};

TEST_F(MapSearchShell, SymbolOpensAndClosesTheFieldInTheStripsPlace) {
  OpenCityMap();
  OpenSearch();
  ClickOn(FilterStrip().Sights);  // where the sights button was
  EXPECT_TRUE(ShowSights) << "the filter buttons are not there while the field is open";
  ClickSearchSymbol();
  EXPECT_FALSE(Search().IsOpen());
  ClickOn(FilterStrip().Sights);
  EXPECT_FALSE(ShowSights) << "the strip is back";
}

TEST_F(MapSearchShell, TypingListsMatchesInFileOrderAndBackspaceEdits) {
  OpenCityMap();
  OpenSearch();
  EXPECT_EQ(Search().StatusText(), L1("Namen eintippen, Enter wählt den ersten Treffer"));
  Type("dom");
  EXPECT_EQ(Search().Text, "dom");
  EXPECT_EQ(Listed(), (std::vector<std::string>{L1("Dom Unserer Lieben Frau"), L1("Café Domblick")}));
  Type("x");
  EXPECT_TRUE(Listed().empty());
  EXPECT_EQ(Search().StatusText(), "Nichts gefunden");
  Key(SDLK_BACKSPACE);
  EXPECT_EQ(Search().Text, "dom");
  EXPECT_EQ(Listed().size(), 2u);
  Type("a");  // "doma": nothing; five at most for a single letter
  Key(SDLK_BACKSPACE);
  Key(SDLK_BACKSPACE);
  Key(SDLK_BACKSPACE);
  Key(SDLK_BACKSPACE);
  EXPECT_EQ(Search().Text, "");
  Type("a");
  EXPECT_EQ(Listed().size(), 5u);
  EXPECT_EQ(Listed().front(), L1("Dom Unserer Lieben Frau")) << "file order";
}

TEST_F(MapSearchShell, UmlautsAndTheirSpellingsFindTheSamePlaces) {
  OpenCityMap();
  OpenSearch();
  struct Case {
    const char* typed;
    const char* first;
  } cases[] = {{"Brücke", "Steinerne Brücke"},         {"bruecke", "Steinerne Brücke"},
               {"FAESSER", "Weinstube Drei Fässer"},   {"fässer", "Weinstube Drei Fässer"},
               {"töpfer", "Töpferwerkstatt Gerbergasse"}, {"toepfer", "Töpferwerkstatt Gerbergasse"},
               {"Bräu", "Ulrichsbräu"},                {"SÜDUFER", "Kunsthalle Südufer"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ClickSearchSymbol();
    OpenSearch();  // a fresh, empty field
    Type(c.typed);
    ASSERT_FALSE(Listed().empty());
    EXPECT_EQ(Listed().front(), L1(c.first));
  }
}

TEST_F(MapSearchShell, LetterAndCursorKeysGoToTheFieldNotToTheShellOrTheMap) {
  OpenCityMap();
  OpenSearch();
  const TovVector2i before = Map().MapImage.Position;
  Type("wf");
  EXPECT_EQ(Search().Text, "wf");
  EXPECT_FALSE(Display()->Fullscreen);
  EXPECT_FALSE(::Shell().ShowFps);
  TestInput::PressKey(SDLK_RIGHT);
  TestInput::PressKey(SDLK_DOWN);
  Frames(10);
  EXPECT_EQ(Map().MapImage.Position.x, before.x);
  EXPECT_EQ(Map().MapImage.Position.y, before.y);
  Escape();
  Frames(2);
  EXPECT_LT(Map().MapImage.Position.x, before.x) << "the keys scroll again once the field is closed";
  TestInput::ReleaseKey(SDLK_RIGHT);
  TestInput::ReleaseKey(SDLK_DOWN);
  Frames(2);
  Key(SDLK_f);
  EXPECT_TRUE(::Shell().ShowFps);
}

struct ChoiceCase {
  const char* name;
  const char* typed;
  bool byEnter;  // otherwise a click on the row of `row`
  int row;
  const char* chosen;
  TovVector2i mapAt;  // where the map picture comes to rest
};
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class MapSearchChoice : public MapSearchShell, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(MapSearchChoice, ScrollsThePointToTheMiddleWithinTheBoundsAndHighlightsIt) {
  const ChoiceCase& c = GetParam();
  OpenCityMap();
  uint32_t now = 1000;
  Search().HighlightClock = TovTimer([&now] { return now; });
  OpenSearch();
  Type(c.typed);
  if (!c.byEnter) {
    // A clickable marker right under the row: the list takes the click, not it.
    const TovVector2i dom = MarkerAt(PointNamed("Dom Unserer Lieben Frau"));
    Map().MoveBy(MakeVector2i(kRowX - dom.x, RowY(c.row) - dom.y));
  }
  if (c.byEnter)
    Key(SDLK_RETURN);
  else
    ClickAt(kRowX, RowY(c.row));
  const int point = PointNamed(c.chosen);
  EXPECT_FALSE(Search().IsOpen());
  EXPECT_EQ(Map().Mode, TMapMode::MapView) << "no marker under the list took the click";
  EXPECT_EQ(Map().MapImage.Position.x, c.mapAt.x);
  EXPECT_EQ(Map().MapImage.Position.y, c.mapAt.y);
  const TovVector2i marker = MarkerAt(point);
  const TMapPointInfoData& info = Map().MapPoints[static_cast<size_t>(point)]->Info;
  EXPECT_EQ(marker.x, info.Position.x + c.mapAt.x);
  EXPECT_EQ(marker.y, info.Position.y - 80 + c.mapAt.y);

  HoverAt(790, 590);  // the pointer on no marker
  EXPECT_EQ(Map().HighlightedPoint, point);
  EXPECT_EQ(Map().MapPoints[static_cast<size_t>(point)]->Marker.GetClipRect().x, info.HoverRect.x);
  now += 1999;
  Frames(2);
  EXPECT_EQ(Map().HighlightedPoint, point);
  now += 1;
  Frames(2);
  EXPECT_EQ(Map().HighlightedPoint, -1) << "two seconds";
  EXPECT_EQ(Map().MapPoints[static_cast<size_t>(point)]->Marker.GetClipRect().x, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MapSearchChoice,
    ::testing::Values(
        // (650, 436): wholly inside the bounds, so exactly in the middle.
        ChoiceCase{"EnterTakesTheFirst", "dom", true, 0, "Dom Unserer Lieben Frau", {400 - 650, 340 - 436}},
        // (735, 410), the second row, clicked.
        ChoiceCase{"ClickTakesItsRow", "dom", false, 1, "Café Domblick", {400 - 735, 340 - 410}},
        // (283, 664): near the left edge, the map stops at x = 0.
        ChoiceCase{"NearTheLeftEdge", "fischertor", true, 0, "Fischertor", {0, 340 - 664}},
        // (2060, 1560): the bottom right corner holds the map at both far bounds.
        ChoiceCase{"NearTheFarCorner", "rosenhügel", false, 0, "Tiergehege am Rosenhügel", {-1600, -1200}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapSearchShell, ChoosingAHiddenPointSwitchesItsCategoryOn) {
  OpenCityMap();
  ClickOn(FilterStrip().Shops);  // shops hidden
  ASSERT_FALSE(ShowShops);
  const int hall = PointNamed("Markthalle");
  Frames(1);
  ASSERT_FALSE(Map().MapPoints[static_cast<size_t>(hall)]->Marker.Visible);
  OpenSearch();
  Type("markthalle");
  ASSERT_EQ(Listed(), std::vector<std::string>{"Markthalle"}) << "hidden points are searched";
  Key(SDLK_RETURN);
  EXPECT_TRUE(ShowShops);
  Frames(1);
  EXPECT_TRUE(Map().MapPoints[static_cast<size_t>(hall)]->Marker.Visible);
  EXPECT_TRUE(FilterStrip().Shops.Sprite->GetClipRect().y == 25) << "its button shows on";
}

struct EscapeCase {
  const char* name;
  bool quizMap;
  TActiveScreen leftFor;
};
void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

class MapSearchEscape : public MapSearchShell, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(MapSearchEscape, FirstEscapeClosesTheFieldTheNextLeavesTheMap) {
  const EscapeCase& c = GetParam();
  if (c.quizMap) {
    Start();
    OpenMapLook();
  } else {
    OpenCityMap();
  }
  const TActiveScreen map = Screen();
  OpenSearch();
  Type("dom");
  Escape();
  EXPECT_FALSE(Search().IsOpen());
  EXPECT_EQ(Screen(), map);
  Escape();
  EXPECT_EQ(Screen(), c.leftFor);
}

INSTANTIATE_TEST_SUITE_P(Table, MapSearchEscape,
                         ::testing::Values(EscapeCase{"CityMap", false, TActiveScreen::MainMenu},
                                           EscapeCase{"QuizMap", true, TActiveScreen::GamesMenu}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapSearchShell, TheFieldSpeaksEnglishToo) {
  WriteSettings("<Settings><Language>English</Language></Settings>");
  OpenCityMap();
  OpenSearch();
  EXPECT_EQ(Search().StatusText(), "Type a name, Enter picks the first match");
  Type("qqq");
  EXPECT_EQ(Search().StatusText(), "Nothing found");
}

TEST_F(MapSearchShell, OpensOnlyOverThePlainMapAndClosesWhenAViewCoversIt) {
  OpenCityMap();
  OpenSearch();
  // A marker outside the list opens its picture; the field goes with the map.
  const int dom = PointNamed("Dom Unserer Lieben Frau");
  const TovVector2i at = MarkerAt(dom);
  Map().MoveBy(MakeVector2i(400 - at.x, 450 - at.y));
  ClickAt(400, 450);
  ASSERT_EQ(Map().Mode, TMapMode::PictureView);
  EXPECT_FALSE(Search().IsOpen());
  ClickSearchSymbol();
  EXPECT_FALSE(Search().IsOpen()) << "no field over a picture";
}

// The list open over the map, and the field finding nothing, at both window
// sizes, in a picture for a person to look at.
class MapSearchScreenshots : public MapSearchShell, public ::testing::WithParamInterface<int> {};

TEST_P(MapSearchScreenshots, ListOpenAndNothingFound) {
  const int width = GetParam(), height = width == 1024 ? 768 : 600;
  WriteSettings("<Settings><Width>" + std::to_string(width) + "</Width><Height>" + std::to_string(height) +
                "</Height></Settings>");
  OpenCityMap();
  OpenSearch();
  Type("a");
  HoverAt(kRowX, RowY(1));
  ASSERT_EQ(Listed().size(), 5u);
  Screenshot("map_search_list_" + std::to_string(width));
  const TovColor field = PixelAt(160, 40), row = PixelAt(Settings.Width - 170, RowY(1));
  EXPECT_EQ(std::make_tuple(field.r, field.g, field.b), std::make_tuple(0xF6, 0xEF, 0xD9)) << "the paper field";
  EXPECT_GT(row.b, row.r) << "the row under the pointer in river blue";
  for (int i = 0; i < 4; ++i) Key(SDLK_BACKSPACE);
  Type("xyz");
  Screenshot("map_search_nothing_" + std::to_string(width));
  for (int i = 0; i < 3; ++i) Key(SDLK_BACKSPACE);
  Type("zeughaus");
  Key(SDLK_RETURN);
  HoverAt(Settings.Width - 20, Settings.Height - 20);
  Screenshot("map_search_chosen_" + std::to_string(width));
}

INSTANTIATE_TEST_SUITE_P(Sizes, MapSearchScreenshots, ::testing::Values(800, 1024));

}  // namespace
