// Markers, info panels, category switches and clicks on the city map.
#include "MapFixture.h"

namespace {

using mapfixture::MapTest;
using mapfixture::Point;

// Adds pixel checks on the hover panel drawn over the map.
class MapPanel : public MapTest {
 protected:
  // Rows of the panel band [top, top + height) holding text ink (dark pixels).
  bool InkIn(int x1, int x2, int top, int height) {
    // Any pixel whose red is below 100 counts as ink; the panel colour has red 240, so only darker
    // text or lines qualify.
    for (int y = top; y < top + height; ++y)
      for (int x = x1; x < x2; ++x)
        if (PixelAt(x, y).r < 100) return true;
    return false;
  }
  // Valid only after MakeMap has built the map.
  TMapPoint& P(int i) { return *map->MapPoints[i]; }
};

// Expected panel spot for one point, with 16 x 16 markers centred on the point and a 330 x 116
// panel.
struct PlacementCase {
  const char* name;
  int x, y;             // the point on the map picture; on screen (x, y + 80)
  int panelX, panelY;   // where its panel goes
};
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class PanelPlacement : public MapPanel, public ::testing::WithParamInterface<PlacementCase> {};

// Marker frames are 16 x 16 with the hot spot in the middle; the panel 330 x 116.
TEST_P(PanelPlacement, BesideTheMarkerInsideThe800By600Layout) {
  const PlacementCase& c = GetParam();
  MakeMap(1200, 900, {{c.x, c.y, "sight"}});
  // Puts the pointer on the marker's screen centre; one Step lets Update see the hover and place
  // the panel.
  PointerAt(c.x, c.y + 80);
  Step(1);
  ASSERT_TRUE(P(0).Hovered);
  EXPECT_EQ(P(0).Panel.Position.x, c.panelX);
  EXPECT_EQ(P(0).Panel.Position.y, c.panelY);
}

// Point (200, 100) shows at (200, 180), and its panel goes to (200 + 10, 180 - 6). At x 460 the
// panel would end at 470 + 330 = 800, so it flips left to 460 - 340 = 120. In the corner, y 574 is
// pulled up to 600 - 116 = 484.
INSTANTIATE_TEST_SUITE_P(
    Edges, PanelPlacement,
    ::testing::Values(PlacementCase{"RightOfTheMarker", 200, 100, 210, 174},
                      PlacementCase{"LastPlaceOnTheRight", 459, 100, 469, 174},
                      PlacementCase{"FlipsLeftWhenReaching800", 460, 100, 120, 174},
                      PlacementCase{"LastPlaceBelow", 200, 409, 210, 483},
                      PlacementCase{"PulledUpToEndAt600", 200, 410, 210, 484},
                      PlacementCase{"BottomRightCorner", 700, 500, 360, 484}),
    [](const auto& info) { return std::string(info.param.name); });

// Low graphics mode makes the panel opaque, so pixel colours are exact; the separator is checked
// at y + 20 and the lower line at y + 94.
TEST_F(MapPanel, PanelShowsTitleSeparatorLowerLineAndHintOfAClickablePoint) {
  Settings.LowGraphicsMode = true;
  MakeMap(1200, 900, {{200, 100, "sight", "TRUE", "kurz"}, {200, 300, "sight", "FALSE", ""}});
  // The screen centre of point 0's marker.
  PointerAt(200, 180);
  Step(1);
  const int x = P(0).Panel.Position.x, y = P(0).Panel.Position.y;
  EXPECT_TRUE(PixelIs(x + 10, y + 20, 0x000000FF));
  EXPECT_TRUE(PixelIs(x + 320, y + 21, 0x000000FF));
  EXPECT_TRUE(PixelIs(x + 9, y + 20, mapfixture::kPanelColour)) << "lines keep 10 pixels off the sides";
  EXPECT_TRUE(PixelIs(x + 10, y + 94, 0x000000FF)) << "lower line of a clickable point";
  EXPECT_TRUE(InkIn(x + 10, x + 320, y + 5, 13)) << "title";
  EXPECT_TRUE(InkIn(x + 10, x + 320, y + 96, 12)) << "click hint";

  // Moves to the second marker (200, 300 + 80), a point that is not clickable and has no info
  // text.
  PointerAt(200, 380);
  Step(1);
  const int x2 = P(1).Panel.Position.x, y2 = P(1).Panel.Position.y;
  EXPECT_TRUE(PixelIs(x2 + 10, y2 + 20, 0x000000FF)) << "separator without any info text";
  EXPECT_TRUE(PixelIs(x2 + 10, y2 + 94, mapfixture::kPanelColour)) << "no lower line";
  EXPECT_FALSE(InkIn(x2 + 1, x2 + 329, y2 + 23, 92)) << "no text lines, no hint";
}

// Cycles from a to z, so neighbouring cut positions hold different letters.
std::string Letters(size_t n) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s.push_back(static_cast<char>('a' + i % 26));
  return s;
}

// An info text length and the number of panel lines it fills.
struct LineCase {
  size_t length;
  int lines;
};

// Lines are cut at fixed 55-character positions; line 5 ends at character 330.
TEST_F(MapPanel, InfoTextIsCutInto55CharacterLinesAndEndsAt330) {
  Settings.LowGraphicsMode = true;
  // Worked examples: 56 characters are 55 + 1, two lines; 276 is 5 x 55 + 1, six lines. Beyond 330
  // the sixth line still holds only characters 276 to 330.
  const LineCase cases[] = {{0, 0}, {1, 1}, {55, 1}, {56, 2}, {275, 5}, {276, 6}, {330, 6}, {331, 6}, {400, 6}};
  std::vector<Point> points;
  // Nine points on a grid, four to a row spaced 60 pixels apart with rows 130 apart, each carrying
  // its own text length.
  for (size_t i = 0; i < std::size(cases); ++i)
    points.push_back({100 + 60 * static_cast<int>(i % 4), 100 + 130 * static_cast<int>(i / 4), "sight", "FALSE",
                      Letters(cases[i].length)});
  MakeMap(1200, 900, points);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const LineCase& c = cases[i];
    const std::string text = Letters(c.length);
    for (int k = 0; k < 6; ++k) {
      // Line k is the 55 characters starting at 55 x k, shorter at the end of the text, and empty
      // past the filled lines.
      const std::string expected = k < c.lines ? text.substr(55 * k, 55) : "";
      EXPECT_EQ(P(i).InfoLine(k), expected) << c.length << " characters, line " << k;
    }
    PointerAt(P(i).Marker.Position.x, P(i).Marker.Position.y);
    Step(1);
    const int x = P(i).Panel.Position.x, y = P(i).Panel.Position.y;
    // Text rows start at y + 23, just below the separator at y + 20, and each is 12 pixels tall.
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(InkIn(x + 10, x + 320, y + 23 + 12 * k, 12), k < c.lines)
          << c.length << " characters, row of line " << k;
  }
  // cases[7] holds 331 characters, so the sixth line ends with character 330 and the 331st is
  // dropped.
  EXPECT_EQ(P(7).InfoLine(5).back(), Letters(330).back()) << "the 330th character is the last shown";
}

// In normal mode the panel and all four arrows use alpha 225; low graphics mode raises them to
// 255. The map is rebuilt for each mode.
TEST_F(MapPanel, PanelAndArrowsAreOpaqueInLowGraphicsModeOnly) {
  for (bool low : {false, true}) {
    Settings.LowGraphicsMode = low;
    MakeMap(1200, 900, {{200, 100, "sight"}});
    PointerAt(200, 180);
    Step(1);
    const int expected = low ? 255 : 225;
    EXPECT_EQ(P(0).Panel.Alpha, expected);
    for (TovSprite* arrow : {&map->ArrowLeft, &map->ArrowRight, &map->ArrowUp, &map->ArrowDown})
      EXPECT_EQ(arrow->Alpha, expected);
  }
}

// The frame used in a draw is chosen after that draw, so the first Step still shows the normal
// frame. The second shows the hover frame at (194, 174), inside the marker's top left quarter.
TEST_F(MapPanel, HoverFrameFollowsThePointerFromTheNextDraw) {
  MakeMap(1200, 900, {{200, 100, "sight"}});
  PointerAt(200, 180);
  Step(1);
  EXPECT_TRUE(PixelIs(200, 180, mapfixture::kMarkerNormal)) << "the frame is chosen after drawing";
  Step(1);
  EXPECT_TRUE(PixelIs(200 - 6, 180 - 6, mapfixture::kMarkerHover));
  // Leaving the marker likewise needs two Steps before the normal frame is drawn again.
  PointerAt(600, 400);
  Step(2);
  EXPECT_TRUE(PixelIs(200, 180, mapfixture::kMarkerNormal));
  EXPECT_FALSE(P(0).Hovered);
}

// Which switch hides which marker; "panorama" and unknown types never hide.
TEST_F(MapPanel, CategorySwitchesHideMarkersTheirPanelsAndClicks) {
  // Pairs each type with its switch; nullptr marks the types no switch hides, including the
  // capitalised Sight.
  const std::vector<std::pair<std::string, bool*>> types = {
      {"sight", &ShowSights},   {"nightlife", &ShowNightlife}, {"restaurant", &ShowRestaurants},
      {"shop", &ShowShops},     {"culture", &ShowCulture},     {"leisure", &ShowLeisure},
      {"panorama", nullptr},    {"Sight", nullptr},            {"fountain", nullptr}};
  for (const auto& [type, flag] : types) {
    SCOPED_TRACE(type);
    ShowAllCategories();
    MakeMap(1200, 900, {{200, 100, type}});
    Step(1);
    EXPECT_TRUE(P(0).Marker.Visible);
    // With every switch off except this type's own, the marker stays; turning that one off too
    // hides it, unless the type has no switch.
    ShowSights = ShowNightlife = ShowRestaurants = ShowShops = ShowCulture = ShowLeisure = false;
    if (flag) *flag = true;
    Step(1);
    EXPECT_TRUE(P(0).Marker.Visible) << "its own switch on";
    if (flag) *flag = false;
    Step(1);
    const bool hidden = flag != nullptr;
    EXPECT_EQ(P(0).Marker.Visible, !hidden);
    // A hidden marker leaves the map colour at its centre.
    EXPECT_EQ(PixelIs(200, 180, mapfixture::kMapColour), hidden) << "marker drawn or not";
    // A hidden marker gets neither a panel nor a click; a visible one gets both.
    Click({200, 180});
    Step(1);
    EXPECT_EQ(P(0).Hovered, !hidden) << "panel";
    EXPECT_EQ(map->Mode == TMapMode::MapView, hidden) << "click";
  }
}

// Point 3 has clickable FALSE, point 1 opens the picture view, and point 2, of type panorama,
// opens the panorama view.
TEST_F(MapPanel, ClicksOpenThePictureOrThePanoramaOnlyForClickablePoints) {
  MakeMap();
  Click(MarkerAt(3));  // restaurant, not clickable
  EXPECT_EQ(map->Mode, TMapMode::MapView);
  Click(MarkerAt(1));
  EXPECT_EQ(map->Mode, TMapMode::PictureView);
  EXPECT_EQ(map->SelectedPoint, 1);
  Step(1);
  // The 800 x 600 detail picture covers the window from corner to corner.
  EXPECT_TRUE(PixelIs(400, 300, mapfixture::kDetailColour));
  EXPECT_TRUE(PixelIs(799, 599, mapfixture::kDetailColour));
  Click({300, 180});
  EXPECT_EQ(map->Mode, TMapMode::PictureView) << "no input in the picture view";
  // Goes back to the map view by setting Mode directly, since the picture view takes no input.
  map->Mode = TMapMode::MapView;
  Click(MarkerAt(2));
  EXPECT_EQ(map->Mode, TMapMode::PanoramaView);
}

// Markers at x 200, 204 and 208 all cover (204, 180). The third is not clickable, and the
// selection is the shop at index 1.
TEST_F(MapPanel, OverlappingMarkersClickedTogetherOpenTheLastInFileOrder) {
  MakeMap(1200, 900, {{200, 100, "sight"}, {204, 100, "shop"}, {208, 100, "culture", "FALSE"}});
  Click({204, 180});
  EXPECT_EQ(map->SelectedPoint, 1);
}

// Clickable is given as "1" and the picture name is empty: the view still opens and draws black.
TEST_F(MapPanel, AClickablePointWithoutPictureShowsAnEmptyArea) {
  MakeMap(1200, 900, {{200, 100, "sight", "1", "", ""}});
  Click({200, 180});
  ASSERT_EQ(map->Mode, TMapMode::PictureView);
  Step(1);
  EXPECT_TRUE(PixelIs(400, 300, 0x000000FF));
}

// Releasing over the marker after a drag still opens it, as a click would.
TEST_F(MapPanel, ReleasingADragOnAClickableMarkerOpensIt) {
  MakeMap();
  // Start 16 pixels right of the sight's marker: the map creeps 2 pixels a frame.
  Drag({216, 180}, {200, 180});
  Step(1);
  EXPECT_FALSE(P(0).Hovered) << "no panels while dragging";
  EXPECT_EQ(map->Mode, TMapMode::MapView);
  Release();
  EXPECT_EQ(map->Mode, TMapMode::PictureView);
  EXPECT_EQ(map->SelectedPoint, 0);
}

// A press without movement keeps the drag distance at zero, so the map stays at x 0 and the panels
// still show.
TEST_F(MapPanel, HoldingTheButtonStillKeepsPanelsOn) {
  MakeMap();
  Drag({200, 180}, {200, 180});
  Step(2);
  EXPECT_TRUE(P(0).Hovered);
  EXPECT_EQ(MapAt().x, 0);
}

// The shell's header covers the top 80 pixels and has its own buttons there.
TEST_F(MapPanel, MarkersUnderTheHeaderTakeNoPointer) {
  MakeMap(1200, 900, {{200, 100, "sight"}});
  map->MoveBy({0, -150});  // the marker's centre at y = 30
  PointerAt(200, 30);
  Step(1);
  EXPECT_FALSE(P(0).Hovered);
  Click({200, 30});
  EXPECT_EQ(map->Mode, TMapMode::MapView);
  Click({200, 37});  // the marker's lower half, still under the header
  EXPECT_EQ(map->Mode, TMapMode::MapView);
  map->MoveBy({0, 50});  // centre at y = 80: the map area
  Click({200, 80});
  EXPECT_EQ(map->Mode, TMapMode::PictureView);
}

// Only the detail picture on screen is in memory: decoded when its view opens,
// freed when the map view returns or another point's picture is shown.
TEST_F(MapPanel, ADetailPictureIsLoadedOnlyWhileItIsShown) {
  // Two clickable points, so changing SelectedPoint checks that the previous picture is freed.
  MakeMap(1200, 900, {{200, 100, "sight"}, {300, 100, "shop"}});
  EXPECT_EQ(P(0).Picture.Image, nullptr);
  Click(MarkerAt(0));
  ASSERT_EQ(map->Mode, TMapMode::PictureView);
  Step(1);
  ASSERT_NE(P(0).Picture.Image, nullptr);
  EXPECT_EQ(P(0).Picture.Width(), 800);
  EXPECT_TRUE(PixelIs(400, 300, mapfixture::kDetailColour));
  map->SelectedPoint = 1;  // another picture in the same view
  Step(1);
  EXPECT_EQ(P(0).Picture.Image, nullptr);
  EXPECT_NE(P(1).Picture.Image, nullptr);
  // Returns to the map view by setting Mode directly.
  map->Mode = TMapMode::MapView;
  Step(1);
  EXPECT_EQ(P(1).Picture.Image, nullptr) << "freed with the map view back";
  Click(MarkerAt(0));
  Step(1);
  EXPECT_TRUE(PixelIs(400, 300, mapfixture::kDetailColour)) << "and loaded again on the next open";
  // The whole cycle of loading, freeing and reloading logs no error.
  EXPECT_EQ(CountLogLines("Error"), 0);
}

// A missing file, and a file with a PNG signature but no picture data, each log one error with the
// full path, and every open shows black.
TEST_F(MapPanel, ABadDetailPictureIsOneErrorNamingTheFileAndAnEmptyView) {
  tree->WriteFile("resources/data/kaputt.png", "\x89PNG\r\n\x1a\n not really a picture");
  struct Case {
    const char* file;
    const char* logged;
  };
  for (const Case& c : {Case{"fehlt.png", "File not found: "}, Case{"kaputt.png", "Cannot decode image "}}) {
    const int errorsBefore = CountLogLines("Error");
    MakeMap(1200, 900, {{200, 100, "sight", "1", "", c.file}});
    // Opened twice, to check that the error is logged on the first open only.
    for (int open = 0; open < 2; ++open) {
      Click(MarkerAt(0));
      ASSERT_EQ(map->Mode, TMapMode::PictureView) << c.file;
      Step(2);
      EXPECT_TRUE(PixelIs(400, 300, 0x000000FF)) << c.file << ": the view stays empty";
      map->Mode = TMapMode::MapView;
      Step(1);
    }
    EXPECT_EQ(CountLogLines("Error") - errorsBefore, 1) << c.file << ": logged on the first open only";
    // The path in the message is the executable directory, then the data path, then the file name.
    EXPECT_EQ(CountLogLines(std::string(c.logged) + ExecutableDirectory() + DataPath() + c.file), 1) << c.file;
  }
}

}  // namespace
