// The coin-collecting game in the real program: the games menu's Coins button
// creates it, back and Escape leave it and the shell frees it; the program's
// clock (replaced here, so a minute passes in a few frames) runs a whole round
// to its end panel, booked once; a round left early books nothing. Saves
// screenshots of a round in progress, a catch and the end panel.
#include <ostream>

#include "appdata/Profile.h"
#include "appdata/Records.h"
#include "framework/TovClock.h"
#include "games/coins/CoinsGame.h"
#include "games/coins/CoinsRules.h"
#include "support/Scenario.h"

namespace {

class CoinsScenario : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    OverrideTicks([this] { return now; });
  }
  // Start, games menu, Coins, and past the start panel with space: the round
  // begins on the fake clock.
  void EnterGame(bool pastStartPanel = true) {
    Start();
    Profile().Points = 420;
    Profile().Trophies = 3;
    ClickOn(program->MainMenu.Start);
    ClickOn(program->GamesMenu.Coins);
    if (pastStartPanel) Key(SDLK_SPACE);
  }
  TCoinsGame* Game() const { return dynamic_cast<TCoinsGame*>(Shell().RunningGame.get()); }
  // Frames of the given length; the pointer follows the coin nearest the ground.
  void Play(int frames, uint32_t ms, bool chase = true) {
    for (int i = 0; i < frames && Game(); ++i) {
      now += ms;
      const TFallingCoin* lowest = nullptr;
      for (const TFallingCoin& coin : Game()->Falling())
        if (!lowest || coin.Y > lowest->Y) lowest = &coin;
      if (chase && lowest) TestInput::MoveMouse(lowest->Plan.X + 15, 300);
      Frames(1);
    }
  }

  uint32_t now = 1000;
};

class CoinsLeave : public CoinsScenario, public ::testing::WithParamInterface<bool> {};

TEST_P(CoinsLeave, TheCoinsButtonStartsTheGameAndTheShellFreesItAfterLeaving) {
  EnterGame();
  ASSERT_NE(Game(), nullptr);
  EXPECT_EQ(Screen(), TActiveScreen::InGame);
  EXPECT_EQ(ScenarioTest::Game(), TActiveGame::CoinsCollector);
  if (GetParam())
    Key(SDLK_ESCAPE);
  else
    ClickBack();
  EXPECT_EQ(Screen(), TActiveScreen::GamesMenu);
  Frames(1);  // freed in the first frame away from the game screen
  EXPECT_EQ(Shell().RunningGame, nullptr);
}

INSTANTIATE_TEST_SUITE_P(ByBackOrEscape, CoinsLeave, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Escape" : "BackButton");
                         });

// The panel tells what to do; the clock stands until a key or a click below the
// header (the click that opened the game does not count).
struct StartCase {
  const char* name;
  SDLKey key;          // released, unless SDLK_UNKNOWN
  int clickX, clickY;  // a click when the key is SDLK_UNKNOWN
  bool starts;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class CoinsStart : public CoinsScenario, public ::testing::WithParamInterface<StartCase> {};

TEST_P(CoinsStart, TheRoundWaitsBehindItsStartPanelForAKeyOrAClick) {
  const StartCase& c = GetParam();
  EnterGame(false);
  ASSERT_NE(Game(), nullptr);
  Play(20, 500, false);
  EXPECT_TRUE(Game()->Waiting());
  EXPECT_EQ(Game()->ElapsedMs(), 0);
  EXPECT_TRUE(Game()->Falling().empty());
  if (c.starts && c.key == SDLK_SPACE) Screenshot("coins_game_start_panel");
  if (c.key != SDLK_UNKNOWN)
    Key(c.key);
  else
    ClickAt(c.clickX, c.clickY);
  EXPECT_EQ(Game()->Waiting(), !c.starts);
  Play(10, 100, false);
  EXPECT_EQ(Game()->ElapsedMs() > 0, c.starts);
  EXPECT_FALSE(Game()->Paused());
}

INSTANTIATE_TEST_SUITE_P(Table, CoinsStart,
                         ::testing::Values(StartCase{"Space", SDLK_SPACE, 0, 0, true},
                                           StartCase{"CursorKey", SDLK_LEFT, 0, 0, true},
                                           StartCase{"ClickOnTheField", SDLK_UNKNOWN, 400, 300, true},
                                           StartCase{"P", SDLK_p, 0, 0, false},
                                           StartCase{"ClickOnTheHeader", SDLK_UNKNOWN, 300, 40, false}));

TEST_F(CoinsScenario, CursorKeysAndPWorkThroughTheProgram) {
  EnterGame();
  int32_t start = Game()->MascotX();
  TestInput::PressKey(SDLK_RIGHT);
  Play(10, 50, false);
  EXPECT_GT(Game()->MascotX(), start + 100);
  TestInput::ReleaseKey(SDLK_RIGHT);
  Key(SDLK_p);
  EXPECT_TRUE(Game()->Paused());
  int32_t elapsed = Game()->ElapsedMs();
  Play(20, 500, false);
  EXPECT_EQ(Game()->ElapsedMs(), elapsed);
  Key(SDLK_p);
  EXPECT_FALSE(Game()->Paused());
}

TEST_F(CoinsScenario, AWholeRoundEndsOnItsPanelAndIsBookedOnce) {
  EnterGame();
  Play(300, 100);  // 30 s
  ASSERT_GT(Game()->CoinsCaught(), 0);
  Screenshot("coins_game_in_progress");
  Play(300, 100);
  ASSERT_TRUE(Game()->Finished());
  Play(30, 16);
  Screenshot("coins_game_end_panel");
  int32_t score = Game()->Score();
  EXPECT_EQ(Profile().Points, 420 + score);
  EXPECT_EQ(Profile().Trophies, 3 + (Game()->CoinsCaught() >= 26 ? 1 : 0));
  EXPECT_TRUE(Game()->NewBest());
  EXPECT_EQ(Records().Best(TRecordGame::CoinsCollector).Value, score);
  ClickBack();
  EXPECT_EQ(Screen(), TActiveScreen::GamesMenu);
  EXPECT_EQ(Profile().Points, 420 + score);
}

TEST_F(CoinsScenario, ARoundLeftEarlyBooksNothing) {
  EnterGame();
  Play(500, 100);  // 50 s of 60
  ASSERT_GT(Game()->CoinsCaught(), 0);
  Key(SDLK_ESCAPE);
  Frames(1);
  EXPECT_EQ(Shell().RunningGame, nullptr);
  now += 60000;
  Frames(5);
  EXPECT_EQ(Profile().Points, 420);
  EXPECT_EQ(Profile().Trophies, 3);
}

TEST_F(CoinsScenario, ScreenshotOfACatch) {
  EnterGame();
  int32_t caught = 0;
  for (int i = 0; i < 3000 && caught < 3; ++i) {
    Play(1, 16);
    caught = Game()->CoinsCaught();
  }
  ASSERT_EQ(caught, 3);
  Play(8, 16);  // the "+50" has risen a little
  Screenshot("coins_game_catch");
}

}  // namespace
