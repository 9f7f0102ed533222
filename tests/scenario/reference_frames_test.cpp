// Every shell screen, in both languages and at both window sizes, must stay pixel
// for pixel what it was when the frame work was made cheaper. The digests of the
// reference frames are kept in reference_frames.txt beside this file; a mismatch
// saves the frame as <build>/screenshots/reference_<case>.png for a look.
// After an intended change of a screen's look, run this test with
// VELMORA_UPDATE_REFERENCE=1 and commit the rewritten table.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "appdata/Profile.h"
#include "framework/TovClock.h"
#include "framework/Pixels.h"
#include "games/jumpnrun/Game.h"
#include "support/JumpAndRunInShell.h"
#include "map/Map.h"
#include "support/Scenario.h"
#include "support/Screenshot.h"

namespace {

struct FrameCase {
  const char* screen;
  TovButton TMainMenuScreen::*menuButton;    // the main-menu button that leads there, if any
  TovButton TGamesMenuScreen::*gamesButton;  // then the games-menu button, if any
};

const std::string kTable = std::string(VELMORA_TEST_SOURCE_DIR) + "/scenario/reference_frames.txt";

std::map<std::string, std::string> ReadTable() {
  std::map<std::string, std::string> table;
  std::ifstream in(kTable);
  std::string name, digest;
  while (in >> name >> digest) table[name] = digest;
  return table;
}

void WriteEntry(const std::string& name, const std::string& digest) {
  std::map<std::string, std::string> table = ReadTable();
  table[name] = digest;
  std::ofstream out(kTable, std::ios::trunc);
  for (const auto& [n, d] : table) out << n << ' ' << d << '\n';
}

// FNV-1a over the r, g, b of every pixel, row by row: equal digests, equal pictures.
std::string FrameDigest() {
  SDL_Surface* screen = Display()->Screen;
  uint64_t hash = 1469598103934665603ull;
  for (int y = 0; y < screen->h; ++y)
    for (int x = 0; x < screen->w; ++x) {
      Uint8 c[3];
      SDL_GetRGB(GetPixel(screen, x, y), screen->format, &c[0], &c[1], &c[2]);
      for (Uint8 v : c) hash = (hash ^ v) * 1099511628211ull;
    }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

class ReferenceFrames
    : public ScenarioTest,
      public ::testing::WithParamInterface<std::tuple<FrameCase, const char*, int>> {};

// Compares the frame on screen with the table's entry `name`, or records it.
void CheckAgainstTable(const std::string& name, const std::string& digest) {
  if (std::getenv("VELMORA_UPDATE_REFERENCE")) {
    WriteEntry(name, digest);
    return;
  }
  auto table = ReadTable();
  ASSERT_TRUE(table.count(name)) << "no reference for " << name << " in " << kTable;
  if (table[name] != digest) SavePng(Display()->Screen, ScreenshotDir() + "reference_" + name + ".png");
  EXPECT_EQ(digest, table[name]) << name << " differs from its reference picture";
}

TEST_P(ReferenceFrames, MatchTheRecordedPicture) {
  auto [c, language, width] = GetParam();
  int height = width == 800 ? 600 : 768;
  WriteSettings(std::string("<Settings><Width>") + std::to_string(width) + "</Width><Height>" +
                std::to_string(height) + "</Height><Language>" + language + "</Language></Settings>");
  Profile().Trophies = 3;
  Profile().Points = 420;
  // A game on screen stands still: its clock does not move between the frames.
  OverrideTicks([] { return 5000u; });
  Start();
  int buttonX = (width - 156) / 2 + 78;
  if (c.menuButton) ClickOn(program->MainMenu.*c.menuButton);
  if (c.gamesButton) ClickOn(program->GamesMenu.*c.gamesButton);
  Key(SDLK_f);                          // the footer with rate and version
  HoverAt(buttonX, ButtonY(250));       // one button hovered, its hint shown
  Frames(3);
  std::string name = std::string(c.screen) + "_" + language + "_" + std::to_string(width);
  std::string digest = FrameDigest();
  Frames(20);
  // The menus rest; a running game (the coin collector) keeps drawing.
  if (!Shell().RunningGame) {
    EXPECT_GT(program->RestedFrames, 0u) << "the screen came to rest";
  }
  EXPECT_EQ(FrameDigest(), digest) << "steady and resting frames repeat the one before";
  CheckAgainstTable(name, digest);
}

std::string FrameCaseName(const ::testing::TestParamInfo<ReferenceFrames::ParamType>& info) {
  auto [c, language, width] = info.param;
  return std::string(c.screen) + "_" + language + "_" + std::to_string(width);
}

INSTANTIATE_TEST_SUITE_P(
    Shell, ReferenceFrames,
    ::testing::Combine(::testing::Values(FrameCase{"main_menu", nullptr, nullptr},
                                         FrameCase{"games_menu", &TMainMenuScreen::Start, nullptr},
                                         FrameCase{"trophies", &TMainMenuScreen::Trophies, nullptr},
                                         FrameCase{"settings", &TMainMenuScreen::Settings, nullptr},
                                         FrameCase{"coins_game", &TMainMenuScreen::Start, &TGamesMenuScreen::Coins}),
                       ::testing::Values("German", "English"), ::testing::Values(800, 1024)),
    FrameCaseName);

// Screens whose pictures move: the jump'n'run in the middle of a run (a jump in
// the air over the sky, coins taken) and at its end panel, and a detail picture
// of the city map. German only: the game and the pictures have no other texts.
enum class Moving { Run, End, DetailPicture };

class MovingReferenceFrames : public ScenarioTest,
                              public ::testing::WithParamInterface<std::tuple<Moving, int>> {
 protected:
  // Shell frames, each followed by a 60th of a second on the games' clock.
  void Run(int count) {
    for (int i = 0; i < count; ++i) Frames(1), clock += 16;
  }
  void ReachRun() {
    ClickOn(program->MainMenu.Start);
    ClickOn(program->GamesMenu.Discover);
    ASSERT_EQ(Game(), TActiveGame::JumpAndRun);
    Run(280);
    TestInput::PressKey(SDLK_SPACE);
    Run(20);
    TestInput::ReleaseKey(SDLK_SPACE);
    Run(3);
    ASSERT_TRUE(RunningJumpAndRun().Jumping) << "the figure is in the air";
    ASSERT_GT(RunningJumpAndRun().Coins, 0);
  }
  void ReachDetailPicture() {
    ClickOn(program->MainMenu.Map);
    TMap& map = *CityMapObject();
    for (auto& point : map.MapPoints) {
      const TMapPoint& p = *point;
      if (!p.Info.Clickable || p.Info.PointType == "panorama" || p.Info.PictureFile.empty()) continue;
      const TovVector2i at = p.Marker.Position;
      map.MoveBy(MakeVector2i(400 - at.x, 300 - at.y));
      ClickAt(400, 300);
      break;
    }
    ASSERT_EQ(map.Mode, TMapMode::PictureView);
    Frames(2);
  }
  uint32_t clock = 5000;
};

TEST_P(MovingReferenceFrames, MatchTheRecordedPicture) {
  auto [moving, width] = GetParam();
  int height = width == 800 ? 600 : 768;
  WriteSettings(std::string("<Settings><Width>") + std::to_string(width) + "</Width><Height>" +
                std::to_string(height) + "</Height></Settings>");
  OverrideTicks([this] { return clock; });
  Start();
  const char* screen = "detail_picture";
  if (moving == Moving::DetailPicture) {
    ReachDetailPicture();
  } else {
    ReachRun();
    screen = "jumpnrun_run";
    if (moving == Moving::End) {
      RunningJumpAndRun().Finish();
      Run(2);
      screen = "jumpnrun_end";
    }
  }
  CheckAgainstTable(std::string(screen) + "_German_" + std::to_string(width), FrameDigest());
  OverrideTicks(nullptr);
}

std::string MovingCaseName(const ::testing::TestParamInfo<MovingReferenceFrames::ParamType>& info) {
  const char* names[] = {"jumpnrun_run", "jumpnrun_end", "detail_picture"};
  return std::string(names[int(std::get<0>(info.param))]) + "_" + std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Shell, MovingReferenceFrames,
                         ::testing::Combine(::testing::Values(Moving::Run, Moving::End, Moving::DetailPicture),
                                            ::testing::Values(800, 1024)),
                         MovingCaseName);

}  // namespace
