// Whole rounds of the coin-collecting game on a fake clock: what careful and
// careless players reach, the minute of true time at any frame rate, pause,
// booking into the profile once or not at all, and the end panel's place.
#include "CoinsFixture.h"

#include <SDL/SDL.h>

#include "framework/Pixels.h"
#include "games/coins/CoinsRank.h"
#include "games/coins/CoinsRules.h"
#include "support/Screenshot.h"

namespace {

using namespace CoinsRules;

// Walks after the coin that appeared last, not the one about to land.
void ChaseNewestCoin(const TCoinsGame& game, TovSurface& display) {
  if (!game.Falling().empty()) display.Cursor = MakeVector2i(game.Falling().back().Plan.X + 15, 300);
}

TEST_F(CoinsRoundTest, CarefulPlayersReachTheTopRankAndCarelessOnesNone) {
  struct Case {
    const char* name;
    Player player;
    double minShare, maxShare;  // of the coins the round brought
    bool topRank, anyRank;
  };
  const Case cases[] = {
      {"walks to the lowest coin", WalkToLowestCoin, 0.95, 1.0, true, true},
      {"never moves", nullptr, 0.0, 0.3, false, false},
      {"chases the newest coin", ChaseNewestCoin, 0.0, 0.35, false, false},
  };
  for (const Case& c : cases)
    for (uint32_t seed : {1u, 2u, 3u, 42u}) {
      SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
      display->Cursor = MakeVector2i(0, 0);
      NewRound(seed);
      PlayRound(16, c.player);
      ASSERT_TRUE(game->Finished());
      int planned = game->CoinsPlanned();
      EXPECT_EQ(game->CoinsCaught() + game->CoinsLost(), planned) << "every coin caught or lost";
      EXPECT_GE(game->CoinsCaught(), c.minShare * planned);
      EXPECT_LE(game->CoinsCaught(), c.maxShare * planned);
      EXPECT_EQ(game->CoinsCaught() >= CoinsTopRank(), c.topRank) << game->CoinsCaught();
      EXPECT_EQ(CoinsRankWinsTrophy(game->CoinsCaught()), c.anyRank) << game->CoinsCaught();
      EXPECT_EQ(game->Score(), 50 * game->CoinsCaught());
    }
}

// The round ends after 60 s of clock time, not of frames; the rules run in
// fixed steps, so the same input gives the same round at any frame rate.
TEST_F(CoinsRoundTest, TheRoundLastsOneMinuteOfTrueTimeAtAnyFrameRate) {
  std::vector<int> caught;
  for (uint32_t frameMs : {1u, 7u, 16u, 50u, 250u, 1000u}) {
    SCOPED_TRACE("frames of " + std::to_string(frameMs) + " ms");
    NewRound(9);
    uint32_t start = now;
    while (now - start + frameMs < uint32_t(kRoundMs)) Frame(frameMs, nullptr, false);
    EXPECT_FALSE(game->Finished()) << "after " << now - start << " ms";
    EXPECT_GE(game->SecondsLeft(), 1);
    PlayRound(frameMs);
    EXPECT_EQ(now - start, ((kRoundMs + frameMs - 1) / frameMs) * frameMs);
    EXPECT_EQ(game->ElapsedMs(), kRoundMs);
    EXPECT_EQ(game->SecondsLeft(), 0);
    caught.push_back(game->CoinsCaught() * 1000 + game->CoinsLost());
  }
  for (int result : caught) EXPECT_EQ(result, caught.front());
}

TEST_F(CoinsRoundTest, AClockJumpEndsTheRoundWithoutRunningPastIt) {
  NewRound(4);
  Frame(5 * 60 * 1000, nullptr, false);
  EXPECT_TRUE(game->Finished());
  EXPECT_EQ(game->ElapsedMs(), kRoundMs);
}

TEST_F(CoinsRoundTest, PauseFreezesTimeCoinsAndMascot) {
  NewRound(5);
  for (int i = 0; i < 600; ++i) Frame(16, nullptr, false);  // 9.6 s in
  ASSERT_FALSE(game->Falling().empty());
  TapKey(TovKey::P);
  ASSERT_TRUE(game->Paused());
  int32_t elapsed = game->ElapsedMs();
  std::vector<int32_t> heights;
  for (const TFallingCoin& coin : game->Falling()) heights.push_back(coin.Y);
  int32_t mascot = game->MascotX();
  display->KeyHeld[TovKey::Right] = true;  // held through the pause
  display->Cursor = MakeVector2i(10, 300);
  for (int i = 0; i < 300; ++i) Frame(160);  // 48 s paused, drawn as well
  EXPECT_EQ(game->ElapsedMs(), elapsed);
  EXPECT_EQ(game->MascotX(), mascot);
  std::vector<int32_t> after;
  for (const TFallingCoin& coin : game->Falling()) after.push_back(coin.Y);
  EXPECT_EQ(after, heights);
  EXPECT_FALSE(game->Finished());

  TapKey(TovKey::P);
  EXPECT_FALSE(game->Paused());
  Frame(100, nullptr, false);
  EXPECT_EQ(game->ElapsedMs(), elapsed + 100) << "the pause's time is not played";
  EXPECT_GT(game->MascotX(), mascot);
  display->KeyHeld[TovKey::Right] = false;
  PlayRound(16);
  TapKey(TovKey::P);
  EXPECT_FALSE(game->Paused()) << "P does nothing after the end";
}

TEST_F(CoinsRoundTest, TheMascotWalksAtTopSpeedTowardsThePointerBelowTheHeader) {
  NewRound(6);
  int32_t start = game->MascotX();
  display->Cursor = MakeVector2i(20, 40);  // over the header: ignored
  Frame(500, nullptr, false);
  EXPECT_EQ(game->MascotX(), start);
  display->Cursor = MakeVector2i(30, 300);  // the mascot's centre goes there
  Frame(500, nullptr, false);
  EXPECT_NEAR(game->MascotX(), start - kTopSpeed * 500, 1) << "no teleporting";
  Frame(2000, nullptr, false);
  EXPECT_EQ(game->MascotX(), 0);
  // A held key takes over; the resting pointer does not pull the mascot back.
  display->KeyHeld[TovKey::Right] = true;
  Frame(1000, nullptr, false);
  EXPECT_NEAR(game->MascotX(), kTopSpeed * 1000, 1);
  display->KeyHeld[TovKey::Right] = false;
  Frame(1000, nullptr, false);
  EXPECT_NEAR(game->MascotX(), kTopSpeed * 1000, 1);
  display->Cursor = MakeVector2i(31, 300);  // the pointer moves: it steers again
  Frame(3000, nullptr, false);
  EXPECT_EQ(game->MascotX(), 1);
}

TEST_F(CoinsRoundTest, AFinishedRoundIsBookedOnceThoughItsPanelIsDrawnEveryFrame) {
  NewRound(1);
  PlayRound(16, WalkToLowestCoin);
  ASSERT_TRUE(game->Finished());
  ASSERT_GE(game->CoinsCaught(), CoinsTopRank());
  for (int i = 0; i < 100; ++i) Frame(16, WalkToLowestCoin);
  EXPECT_TRUE(game->ResultBooked());
  ASSERT_EQ(run.booked.size(), 1u) << "booked once";
  EXPECT_EQ(run.Points(), game->Score());
  EXPECT_EQ(run.Trophies(), 1);
  EXPECT_EQ(run.booked[0].Game, TRecordGame::CoinsCollector);
  EXPECT_EQ(run.booked[0].RecordValue, game->Score()) << "the points are offered to the bests";
}

TEST_F(CoinsRoundTest, ARoundBelowEveryRankBooksItsPointsButNoTrophy) {
  NewRound(2);
  PlayRound(16);
  EXPECT_GT(game->Score(), 0);
  EXPECT_EQ(run.Points(), game->Score());
  EXPECT_EQ(run.Trophies(), 0);
}

TEST_F(CoinsRoundTest, LeavingARoundEarlyBooksNothing) {
  NewRound(3);
  for (int i = 0; i < 3000; ++i) Frame(16, WalkToLowestCoin, i % 10 == 0);  // 48 s
  ASSERT_GT(game->CoinsCaught(), 0);
  ASSERT_FALSE(game->Finished());
  game.reset();
  EXPECT_EQ(run.Points(), 0);
  EXPECT_EQ(run.Trophies(), 0);
}

// The end panel is centred on the window by the rule of every game's result
// panel, at either window size: black at alpha 192 inside, untouched outside.
TEST_F(CoinsRoundTest, TheEndPanelKeepsItsCentringRuleAtBothWindowSizes) {
  struct Case {
    int w, h, x1, y1, x2, y2;
  };
  for (const Case& c : {Case{800, 600, 160, 120, 640, 480}, Case{1024, 768, 272, 204, 752, 564}}) {
    SCOPED_TRACE(std::to_string(c.w));
    display->SetVideoMode(c.w, c.h, 32, false);
    NewRound(8);
    PlayRound(16);
    display->SetClearColor(MakeColor(255, 255, 255));
    display->Clear();
    Frame(16);
    SavePng(display->Screen, ScreenshotDir() + "coins_game_end_panel_" + std::to_string(c.w) + ".png");
    auto brightest = [&](int x, int y) {
      Uint8 r, g, b;
      SDL_GetRGB(GetPixel(display->Screen, x, y), display->Screen->format, &r, &g, &b);
      return std::max({r, g, b});
    };
    for (auto [x, y] : {std::pair{c.x1, c.y1}, {c.x2, c.y1}, {c.x1, c.y2}, {c.x2, c.y2}})
      EXPECT_LT(brightest(x, y), 256 * 64 / 255 + 1) << "inside at " << x << "," << y;
    for (auto [x, y] : {std::pair{c.x1 - 1, c.y1 - 1}, {c.x2 + 1, c.y1 - 1}, {c.x1 - 1, c.y2 + 1}, {c.x2 + 1, c.y2 + 1}})
      EXPECT_GT(brightest(x, y), 100) << "outside at " << x << "," << y;
  }
}

}  // namespace
