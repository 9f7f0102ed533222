// The jump'n'run inside the shell with the real level: opened from the games
// menu, played on a simulated clock, left with the back button, and pictures of
// a run for a person to look at (build/screenshots/jumpnrun_*.png).
#include <functional>

#include "appdata/Profile.h"
#include "appdata/Records.h"
#include "framework/TovClock.h"
#include "games/jumpnrun/Game.h"
#include "support/JumpAndRunInShell.h"
#include "support/Scenario.h"
#include "support/Screenshot.h"

namespace {

class JumpAndRunShell : public ScenarioTest {
 protected:
  void Open() {
    // The program's clock, which the shell gives the game.
    OverrideTicks([this] { return static_cast<uint32_t>(nowUs / 1000); });
    Start();
    ClickOn(program->MainMenu.Start);
    ClickOn(program->GamesMenu.Discover);
    ASSERT_EQ(Screen(), TActiveScreen::InGame);
    ASSERT_EQ(Game(), TActiveGame::JumpAndRun);
  }

  // One shell frame, then 1/60 s passes on the game's clock.
  void Step() {
    Frames(1);
    ++frames;
    nowUs = 1000000 + frames * 1000000 / 60;
  }

  // Steps with the space bar pressed whenever a coin in the air comes within
  // 40 pixels of the figure, until `stop` holds or the run ends.
  void PlayUntil(const std::function<bool()>& stop, bool jumpForCoins = true) {
    // The press is pumped at the end of the frame and seen by the next one.
    TGame& game = RunningJumpAndRun();
    for (int f = 0; f < 60 * 40 && !stop() && !game.Finished; ++f) {
      if (held) TestInput::ReleaseKey(SDLK_SPACE);
      held = jumpForCoins && !game.Jumping && AirCoinAhead();
      if (held) TestInput::PressKey(SDLK_SPACE);
      Step();
    }
  }

  bool AirCoinAhead() const {
    const TGame& game = RunningJumpAndRun();
    const TovSprite& figure = game.Art.Figure;
    for (auto& o : game.Art.Objects) {
      const int ahead = o->Sprite.Position.x - (figure.Position.x + figure.Width());
      if (o->Sprite.Visible && o->Sprite.Position.y + 30 <= 500 && ahead >= 0 && ahead <= 40) return true;
    }
    return false;
  }

  void Shot(const std::string& name) { SavePng(Display()->Screen, ScreenshotDir() + name + ".png"); }

  uint64_t nowUs = 1000000, frames = 0;
  bool held = false;
};

TEST_F(JumpAndRunShell, TheGamePaintsTheWindowAndARunInProgressShowsThePanel) {
  Open();
  PlayUntil([this] { return frames >= 200; });
  EXPECT_GT(RunningJumpAndRun().Coins, 0);
  EXPECT_FALSE(RunningJumpAndRun().Finished);
  Shot("jumpnrun_run");
  // The panel darkens its corner; the level and backdrop cover the window.
  TovColor panel = PixelAt(785, 160);
  EXPECT_LT(panel.r + panel.g + panel.b, 3 * 120);
}

TEST_F(JumpAndRunShell, PicturesOfAJumpAtItsTopAndOfACoinBeingTaken) {
  Open();
  PlayUntil([] { return RunningJumpAndRun().JumpHeight >= 177; });
  EXPECT_GE(RunningJumpAndRun().JumpHeight, 177);
  Shot("jumpnrun_jump_top");

  // The frame before a coin in the air is taken shows the figure reaching it.
  // Runs are deterministic on this clock, so find that frame, then replay.
  const int before = RunningJumpAndRun().Coins;
  uint64_t takenAt = 0;
  PlayUntil([&] {
    if (RunningJumpAndRun().Coins > before && RunningJumpAndRun().Art.Figure.Position.y < 480) takenAt = frames;
    return takenAt != 0;
  });
  ASSERT_NE(takenAt, 0u);
  Key(SDLK_ESCAPE);
  nowUs += 5000000;
  frames = (nowUs - 1000000) * 60 / 1000000;
  const uint64_t restart = frames;
  ClickOn(program->GamesMenu.Discover);
  ASSERT_EQ(Screen(), TActiveScreen::InGame);
  PlayUntil([&] { return frames - restart >= takenAt - 1; });
  Shot("jumpnrun_coin_taken");
}

TEST_F(JumpAndRunShell, TheEndPanelBooksTheRunOnceAndLeavingEarlyBooksNothing) {
  Open();
  PlayUntil([this] { return frames >= 300; });
  ClickBack();
  EXPECT_EQ(Screen(), TActiveScreen::GamesMenu);
  EXPECT_EQ(Profile().Points, 0);
  EXPECT_EQ(Profile().Trophies, 0);

  ClickOn(program->GamesMenu.Discover);
  EXPECT_EQ(RunningJumpAndRun().Coins, 0);
  PlayUntil([] { return false; });
  ASSERT_TRUE(RunningJumpAndRun().Finished);
  for (int f = 0; f < 30; ++f) Step();
  Shot("jumpnrun_end_panel");
  // A jumper that aims at the high coins takes nearly all 28; how many exactly
  // follows the phase of frames against ticks (25 to 28 seen), so the bound
  // leaves a few to that phase.
  EXPECT_GE(RunningJumpAndRun().Coins, 24);
  EXPECT_EQ(Profile().Points, RunningJumpAndRun().Score);
  EXPECT_EQ(Profile().Trophies, 1);
  EXPECT_TRUE(RunningJumpAndRun().NewBest);
  EXPECT_EQ(Records().Best(TRecordGame::JumpAndRun).Value, RunningJumpAndRun().Coins);
  // The figure has arrived in the window.
  EXPECT_LE(RunningJumpAndRun().Art.Figure.Position.x + 60, 800);
}

}  // namespace
