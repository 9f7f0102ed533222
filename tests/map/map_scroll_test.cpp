// Scrolling the city map: drag speed, arrows and keys, and where the edges come
// to rest; the panorama, which scrolls horizontally only.
#include <functional>

#include "MapFixture.h"

namespace {

using mapfixture::MapTest;

class MapScroll : public MapTest {};

struct DragCase {
  const char* name;
  bool horizontal;
  int start;     // the map's position on the axis before the drag
  int distance;  // start of the drag minus the pointer's place: Delta on the axis
  int frames;
  int expected;
};
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class MapDrag : public MapTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(MapDrag, MovesByTheDistanceOverEightPerFrameWithinTheBounds) {
  const DragCase& c = GetParam();
  MakeMap();
  const TovVector2i offset =
      c.horizontal ? MakeVector2i(c.start, 0) : MakeVector2i(0, c.start - 80);
  map->MoveBy(offset);
  const TovVector2i from{400, 300};
  const TovVector2i to = c.horizontal ? MakeVector2i(400 - c.distance, 300) : MakeVector2i(400, 300 - c.distance);
  Drag(from, to);
  Step(c.frames);
  const int at = c.horizontal ? MapAt().x : MapAt().y;
  EXPECT_EQ(at, c.expected);
  // The markers travel with the picture.
  const TovVector2i marker = MarkerAt(0);
  EXPECT_EQ(c.horizontal ? marker.x - 200 : marker.y - 180, at - (c.horizontal ? 0 : 80));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedNumbers, MapDrag,
    ::testing::Values(DragCase{"MinusThreeByFortyComesToTwo", true, -3, 40, 1, 2},
                      DragCase{"ThenStopsPastTheLeftBound", true, -3, 40, 4, 2},
                      DragCase{"SevenPixelsMoveNothing", true, -40, 7, 5, -40},
                      DragCase{"MinusFifteenIsOnePixelAFrame", true, 0, -15, 3, -3},
                      DragCase{"MinusSevenMoveNothingEither", true, -40, -7, 5, -40},
                      DragCase{"DownwardDragPassesTheTopByOneStep", false, 77, 40, 3, 82},
                      DragCase{"UpwardDragTwoPixelsAFrame", false, 80, -16, 3, 74}),
    [](const auto& info) { return std::string(info.param.name); });

// How the map is pushed until it rests: a held key or the pointer on an arrow.
struct RestCase {
  const char* name;
  TovVector2i startOffset;  // MoveBy before the push
  std::function<void()> push;
  bool horizontal;
  bool farEdge;  // the resting coordinate is the picture's far edge, not its near one
  int low, high;
};
void PrintTo(const RestCase& c, std::ostream* os) { *os << c.name; }

class MapRest : public MapTest, public ::testing::WithParamInterface<RestCase> {};

// A 1202 x 903 picture, so that no 4-pixel step lands exactly on a bound.
TEST_P(MapRest, EdgesComeToRestWithinOneStepOfTheBound) {
  const RestCase& c = GetParam();
  MakeMap(1202, 903);
  map->MoveBy(c.startOffset);
  c.push();
  Step(200);
  const int near = c.horizontal ? MapAt().x : MapAt().y;
  const int rest = c.farEdge ? near + (c.horizontal ? 1202 : 903) : near;
  EXPECT_GE(rest, c.low);
  EXPECT_LE(rest, c.high);
  Step(20);
  EXPECT_EQ(c.horizontal ? MapAt().x : MapAt().y, near) << "stays at rest";
}

void HoldKey(SDLKey key) {
  TestInput::PressKey(key);
  Display()->Flip();
}
void PointAt(int x, int y) {
  TestInput::MoveMouse(x, y);
  Display()->Flip();
}

INSTANTIATE_TEST_SUITE_P(
    ArrowsAndKeys, MapRest,
    ::testing::Values(
        RestCase{"RightKey", {0, 0}, [] { HoldKey(SDLK_RIGHT); }, true, true, 797, 800},
        RestCase{"LeftKey", {-402, 0}, [] { HoldKey(SDLK_LEFT); }, true, false, 1, 4},
        RestCase{"DownKey", {0, 0}, [] { HoldKey(SDLK_DOWN); }, false, true, 597, 600},
        RestCase{"UpKey", {0, -303}, [] { HoldKey(SDLK_UP); }, false, false, 81, 84},
        RestCase{"RightArrow", {0, 0}, [] { PointAt(775, 300); }, true, true, 797, 800},
        RestCase{"LeftArrowFromZeroOneStep", {0, 0}, [] { PointAt(25, 300); }, true, false, 4, 4},
        RestCase{"DownArrow", {0, 0}, [] { PointAt(400, 575); }, false, true, 597, 600},
        RestCase{"UpArrowFromTheTopOneStep", {0, 0}, [] { PointAt(400, 105); }, false, false, 84, 84}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapScroll, AMapAsWideAsTheWindowNeverScrollsSidewaysButKeepsItsArrows) {
  Settings.LowGraphicsMode = true;  // opaque arrows, so their pixels are exact
  MakeMap(800, 900);
  Drag({400, 300}, {360, 300});
  Step(3);
  Release();
  HoldKey(SDLK_LEFT);
  Step(3);
  TestInput::ReleaseKey(SDLK_LEFT);
  HoldKey(SDLK_RIGHT);
  Step(3);
  TestInput::ReleaseKey(SDLK_RIGHT);
  PointAt(25, 300);
  Step(3);
  PointAt(775, 300);
  Step(3);
  EXPECT_EQ(MapAt().x, 0);
  EXPECT_TRUE(PixelIs(775, 300, mapfixture::kArrowNormal)) << "drawn, not highlighted: the axis is still";
  EXPECT_TRUE(PixelIs(25, 300, mapfixture::kArrowNormal)) << "left arrow drawn";
  HoldKey(SDLK_DOWN);
  Step(2);
  EXPECT_EQ(MapAt().y, 72) << "the other axis still scrolls";
}

TEST_F(MapScroll, AMapAsLargeAsTheWindowScrollsNeither) {
  MakeMap(800, 600);
  HoldKey(SDLK_RIGHT);
  HoldKey(SDLK_DOWN);
  Step(5);
  EXPECT_EQ(MapAt().x, 0);
  EXPECT_EQ(MapAt().y, 80);
}

TEST_F(MapScroll, TheArrowHighlightShowsInTheSameFrame) {
  Settings.LowGraphicsMode = true;
  MakeMap();
  map->MoveBy({-100, 0});
  PointAt(25, 300);
  Step(1);
  EXPECT_TRUE(PixelIs(25, 300, mapfixture::kArrowHover));
  PointAt(400, 300);
  Step(1);
  EXPECT_TRUE(PixelIs(25, 300, mapfixture::kArrowNormal));
}

// Opens the panorama through its marker (point 2, at screen (400, 180)).
class Panorama : public MapTest {
 protected:
  void Open() {
    Click(MarkerAt(2));
    ASSERT_EQ(map->Mode, TMapMode::PanoramaView);
  }
};

TEST_F(Panorama, OpensAtTheLeftEdgeAndScrollsSidewaysOnly) {
  Settings.LowGraphicsMode = true;
  MakeMap();
  Open();
  EXPECT_EQ(map->Panorama.Position.x, 0);
  HoldKey(SDLK_RIGHT);
  HoldKey(SDLK_DOWN);
  Step(3);
  EXPECT_EQ(map->Panorama.Position.x, -12);
  EXPECT_EQ(map->Panorama.Position.y, 0);
  EXPECT_EQ(MapAt().x, 0) << "the map itself stays";
  EXPECT_EQ(MapAt().y, 80);
  Step(400);
  EXPECT_EQ(map->Panorama.Position.x, -800) << "the far edge rests at 800";
  EXPECT_TRUE(PixelIs(400, 105, mapfixture::kPanoramaColour)) << "no up arrow";
  EXPECT_TRUE(PixelIs(400, 575, mapfixture::kPanoramaColour)) << "no down arrow";
  EXPECT_TRUE(PixelIs(775, 300, mapfixture::kArrowNormal)) << "side arrows drawn";
  EXPECT_TRUE(PixelIs(200, 180, mapfixture::kPanoramaColour)) << "no markers";
}

// A held right key brings the panorama's and the map's far edges to rest at the
// window's right edge: x 800 in the 800 x 600 layout, and at 1024 in a larger
// window, so no blank band shows beyond x 800 there.
struct FarEdgeCase {
  const char* name;
  int width, height;
  bool panorama;
  int restsAt;  // the far edge, give or take one step of 4 pixels
};
void PrintTo(const FarEdgeCase& c, std::ostream* os) { *os << c.name; }

class FarEdge : public Panorama, public ::testing::WithParamInterface<FarEdgeCase> {};

TEST_P(FarEdge, RestsAtTheWindowsRightEdge) {
  const FarEdgeCase& c = GetParam();
  if (display->GetWidth() != c.width) {
    ASSERT_TRUE(display->SetVideoMode(c.width, c.height, 32, false));
  }
  MakeMap(2000, 1200);
  if (c.panorama) Open();
  HoldKey(SDLK_RIGHT);
  Step(800);
  const int edge = c.panorama ? map->Panorama.Position.x + map->Panorama.ImageWidth()
                              : MapAt().x + map->MapImage.ImageWidth();
  EXPECT_LE(edge, c.restsAt);
  EXPECT_GT(edge, c.restsAt - 4);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, FarEdge,
    ::testing::Values(FarEdgeCase{"Panorama800", 800, 600, true, 800},
                      FarEdgeCase{"Panorama1024", 1024, 768, true, 1024},
                      FarEdgeCase{"Map800", 800, 600, false, 800},
                      FarEdgeCase{"Map1024", 1024, 768, false, 1024}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Panorama, DragAndArrowsMoveItAndItStartsAtZeroEachTime) {
  MakeMap();
  Open();
  Drag({400, 300}, {420, 300});
  Step(2);
  EXPECT_EQ(map->Panorama.Position.x, -4);
  Release();
  PointAt(775, 300);
  Step(2);
  EXPECT_EQ(map->Panorama.Position.x, -12);
  PointAt(400, 300);
  map->Mode = TMapMode::MapView;  // what the shell's back button does
  map->MoveBy({-50, 0});
  Open();
  EXPECT_EQ(map->Panorama.Position.x, 0);
  map->Mode = TMapMode::MapView;
  Step(1);
  EXPECT_EQ(MapAt().x, -50) << "the map kept its place";
}

}  // namespace
