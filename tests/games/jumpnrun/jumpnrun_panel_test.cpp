// The jump'n'run's panels: the rank and trophy at each boundary, the booking
// through the game's context once per completed run, and the panels' fixed places.
#include <string>

#include "support/JumpAndRunFixture.h"

namespace {

using jnr_fixture::JumpAndRunTest;

struct RankCase {
  int coins;
  const char* line;
  int trophies;
};

void PrintTo(const RankCase& c, std::ostream* os) { *os << c.coins << " coins"; }

class Ranks : public JumpAndRunTest, public ::testing::WithParamInterface<RankCase> {};

TEST_P(Ranks, TheEndPanelRanksAndBooksTheRunOnce) {
  LoadAndStart();
  booked.Points = 100;  // from an earlier game
  Game().Coins = GetParam().coins;
  Game().Score = 50 * GetParam().coins;
  Game().Finish();
  EXPECT_EQ(RankLine(Game().Score), GetParam().line);
  Frames(30);  // the end panel is drawn in every one of them
  EXPECT_TRUE(Game().ResultBooked);
  EXPECT_EQ(booked.Points, 100 + 50 * GetParam().coins);
  EXPECT_EQ(booked.Trophies, GetParam().trophies);
  // One result, offered to the bests with the run's coins.
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].Game, TRecordGame::JumpAndRun);
  EXPECT_EQ(results[0].Points, 50 * GetParam().coins);
  EXPECT_EQ(results[0].Trophy, GetParam().trophies == 1);
  EXPECT_EQ(results[0].RecordValue, GetParam().coins);
}

INSTANTIATE_TEST_SUITE_P(Table, Ranks,
                         ::testing::Values(RankCase{0, "Sie haben leider keine Trophäe erspielt.", 0},
                                           RankCase{15, "Sie haben leider keine Trophäe erspielt.", 0},
                                           RankCase{16, "Ihr Rang: Pfadfinder", 1},
                                           RankCase{20, "Ihr Rang: Pfadfinder", 1},
                                           RankCase{21, "Ihr Rang: Kolumbus", 1},
                                           RankCase{25, "Ihr Rang: Kolumbus", 1},
                                           RankCase{26, "Ihr Rang: Fährtenleser", 1},
                                           RankCase{33, "Ihr Rang: Fährtenleser", 1}),
                         [](const auto& info) { return std::to_string(info.param.coins) + "Coins"; });

class JumpAndRunPanelTest : public JumpAndRunTest {};

TEST_F(JumpAndRunPanelTest, EachCompletedRunIsBookedOnceAndALeftRunNotAtAll) {
  LoadAndStart();
  Frames(40);  // the ground coin is taken, then the player leaves
  ASSERT_EQ(Game().Coins, 1);
  Pass(5000);
  Start();
  EXPECT_EQ(booked.Points, 0);
  Frames(120);  // to the end: one coin
  ASSERT_TRUE(Game().Finished);
  EXPECT_EQ(booked.Points, 50);
  Frames(60);
  EXPECT_EQ(booked.Points, 50);
  Start();
  Frames(120);
  EXPECT_EQ(booked.Points, 100) << "a second completed run books again";
  EXPECT_EQ(booked.Trophies, 0);
}

// The run books as its level end is reached, in the play's Update: a play that
// is never drawn books all the same.
TEST_F(JumpAndRunPanelTest, TheLevelEndBooksWithoutAFrameBeingDrawn) {
  LoadAndStart();
  for (int frame = 0; frame < 200 && !Game().Finished; ++frame) {
    Game().Update();
    nowUs += 1000000 / 60;
  }
  ASSERT_TRUE(Game().Finished);
  EXPECT_TRUE(Game().ResultBooked);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].RecordValue, 1);
  EXPECT_EQ(booked.Points, 50);
}

// Whether the pixel is the fixture level's colour darkened by a black panel.
bool Shaded(TovColor c) { return c.r < jnr_fixture::kLevelColour.r - 40; }
bool Bare(TovColor c) {
  return c.r == jnr_fixture::kLevelColour.r && c.g == jnr_fixture::kLevelColour.g &&
         c.b == jnr_fixture::kLevelColour.b;
}

struct PanelCase {
  const char* name;
  int width, height;
};

class PanelPlaces : public JumpAndRunTest, public ::testing::WithParamInterface<PanelCase> {};

// Both corners of each panel are shaded and the pixels just outside are not,
// whatever the window size: the panels keep the 800 x 600 layout's places.
TEST_P(PanelPlaces, StayAtTheirFixedCorners) {
  if (GetParam().width != 800) {
    ASSERT_TRUE(display->SetVideoMode(GetParam().width, GetParam().height, 32, false));
  }
  LoadAndStart();
  Frame();
  for (auto [x, y] : {std::pair{590, 90}, {790, 90}, {590, 165}, {790, 165}})
    EXPECT_TRUE(Shaded(PixelAt(x, y))) << "hud " << x << "," << y;
  for (auto [x, y] : {std::pair{589, 90}, {791, 90}, {590, 89}, {790, 166}})
    EXPECT_TRUE(Bare(PixelAt(x, y))) << "hud " << x << "," << y;
  Game().Finish();
  display->Clear();
  Frame();
  for (auto [x, y] : {std::pair{160, 120}, {640, 120}, {160, 480}, {640, 480}})
    EXPECT_TRUE(Shaded(PixelAt(x, y))) << "result " << x << "," << y;
  for (auto [x, y] : {std::pair{159, 300}, {641, 300}, {400, 119}, {400, 481}, {700, 100}})
    EXPECT_TRUE(Bare(PixelAt(x, y))) << "result " << x << "," << y;
  SavePng(display->Screen, ScreenshotDir() + "jumpnrun_fixture_result_" +
                                            std::to_string(GetParam().width) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Table, PanelPlaces,
                         ::testing::Values(PanelCase{"Small", 800, 600}, PanelCase{"Large", 1024, 768}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JumpAndRunPanelTest, WithoutALevelTheScreenSaysSoAndNothingIsBooked) {
  std::remove((tree->DataDir() + "level.xml").c_str());
  LoadAndStart();
  Frames(3);
  // A dark screen with a line of white text across its middle.
  int white = 0;
  for (int x = 0; x < 800; ++x) {
    TovColor c = PixelAt(x, 300);
    white += c.r > 200 && c.g > 200 && c.b > 200;
  }
  EXPECT_GT(white, 20);
  TovColor corner = PixelAt(5, 5);
  EXPECT_LT(corner.r + corner.g + corner.b, 3 * 80);
  EXPECT_EQ(booked.Points, 0);
  SavePng(display->Screen, ScreenshotDir() + "jumpnrun_no_level.png");
}

}  // namespace
