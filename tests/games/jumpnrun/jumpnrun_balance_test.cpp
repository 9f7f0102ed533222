// The shipped level against simulated players, played by the real game on a
// simulated clock at every phase of the frames against the ticks: the first
// frame comes 0 to 16.5 ms after the run starts, in steps of half a millisecond.
// Skill decides the rank: walking or holding the space bar wins nothing, jumping
// at random wins at most "Pfadfinder" on average, and a player who times each
// jump for the coins in the air is "Fährtenleser", also when every jump comes up
// to 80 ms early or late. The figures are printed for the record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

#include "framework/TovKeys.h"
#include "games/jumpnrun/Game.h"
#include "games/jumpnrun/JumpAndRunLevel.h"
#include "games/jumpnrun/JumpRank.h"
#include "support/Harness.h"
#include "support/JumpAndRunFixture.h"

namespace {

// Decides once per frame, before the game's Update, whether space is held.
using Player = std::function<bool()>;

constexpr int kPhases = 34;          // 0, 0.5, ..., 16.5 ms
// The level comes 2.5 pixels nearer the figure every 15 ms scroll tick.
constexpr double kApproachPxPerMs = 2.5 / 15;
// A timed player presses as the first coin of a group in the air comes this many
// pixels ahead of the figure's front.
constexpr double kAimAheadPx = 18;

class LevelBalance : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    level = TJumpAndRunLevel::Load();
    ASSERT_TRUE(level->HasLevel());
  }
  void TearDown() override {
    play.reset();
    level.reset();
    WindowTest::TearDown();
  }

  // One run of a fresh play, as the player opens the game, on the one loaded
  // level; the first frame comes `phaseUs` after the play's start.
  int Play(const Player& player, uint64_t phaseUs) {
    nowUs += 1000000;  // a whole millisecond: a play's ticks start from it
    nowUs -= nowUs % 1000;
    play.reset();
    play = std::make_unique<TGame>(
        jnr_fixture::TestContext(display, [this] { return static_cast<uint32_t>(nowUs / 1000); }, booked), level,
        &carryOver);
    TGame& game = *play;
    const uint64_t startUs = nowUs;
    for (uint64_t frame = 0; !game.Finished && frame < 60 * 120; ++frame) {
      nowUs = startUs + phaseUs + frame * 1000000 / 60;
      display->KeyHeld[TovKey::Space] = player();
      game.Update();
      inside = inside && FigureInside();
    }
    display->KeyHeld[TovKey::Space] = false;
    EXPECT_TRUE(game.Finished);
    return game.Coins;
  }

  bool FigureInside() const {
    const TovSprite& figure = play->Art.Figure;
    return figure.Position.x >= 0 && figure.Position.x + figure.Width() <= 800 && figure.Position.y >= 0 &&
           figure.Position.y + figure.Height() <= 600;
  }

  static uint64_t PhaseUs(int phase) { return static_cast<uint64_t>(phase) * 500; }

  // Presses when the nearest visible coin in the air (one a walker never
  // touches) comes `aheadPx` ahead of the figure's front; coins it has passed
  // do not count.
  Player Timed(double aheadPx) {
    return [this, aheadPx] {
      const TGame& game = *play;
      if (game.Jumping) return false;
      const TovSprite& figure = game.Art.Figure;
      const int front = figure.Position.x + figure.Width();
      for (auto& o : game.Art.Objects) {
        const TovSprite& coin = o->Sprite;
        const double ahead = coin.Position.x - front;
        if (coin.Visible && coin.Position.y + o->FrameHeight <= 500 && ahead <= aheadPx && ahead > aheadPx - 30)
          return true;
      }
      return false;
    };
  }

  // Presses at random moments, about once a second, each press held 100 ms.
  static Player Random(uint32_t seed) {
    return [rng = std::mt19937(seed), heldFrames = 0]() mutable {
      if (heldFrames > 0) return --heldFrames, true;
      if (std::uniform_int_distribution<int>(0, 59)(rng) != 0) return false;
      heldFrames = 5;
      return true;
    };
  }

  std::shared_ptr<const TJumpAndRunLevel> level;
  // The runs follow each other as one player's in one run of the program.
  TJumpAndRunCarryOver carryOver;
  std::unique_ptr<TGame> play;
  TProfile booked;
  uint64_t nowUs = 5000000;
  bool inside = true;
};

struct Range {
  int min = 1 << 30, max = -1;
  long sum = 0;
  int runs = 0;
  void Add(int coins) {
    min = std::min(min, coins), max = std::max(max, coins), sum += coins, ++runs;
  }
  double Mean() const { return runs ? double(sum) / runs : 0; }
};

void Print(const char* who, const Range& r) {
  std::printf("%-34s coins min %d, mean %.1f, max %d over %d runs\n", who, r.min, r.Mean(), r.max, r.runs);
}

// Holds the space bar from its `fromFrame`-th frame to the end.
Player HoldFrom(int fromFrame) {
  return [fromFrame, frame = 0]() mutable { return ++frame > fromFrame; };
}

TEST_F(LevelBalance, WalkingOrHoldingSpaceWinsNoTrophyAtAnyPhase) {
  Range walker, holder, lateHolder;
  for (int phase = 0; phase < kPhases; ++phase) {
    walker.Add(Play([] { return false; }, PhaseUs(phase)));
    holder.Add(Play([] { return true; }, PhaseUs(phase)));
    // A player who takes a moment to press: from 0.1 to 1 s into the run.
    for (int fromFrame = 6; fromFrame <= 60; fromFrame += 6) lateHolder.Add(Play(HoldFrom(fromFrame), PhaseUs(phase)));
  }
  Print("never jumps", walker);
  Print("holds space all the way", holder);
  Print("holds space from up to 1 s in", lateHolder);
  EXPECT_FALSE(EarnsTrophy(50 * walker.max));
  EXPECT_FALSE(EarnsTrophy(50 * holder.max));
  // Its jumps fall at another phase against the coins: at most the lowest rank,
  // and no trophy on average.
  EXPECT_LE(lateHolder.max, 20);
  EXPECT_LE(lateHolder.Mean(), 15.0);
  EXPECT_GE(walker.min, 8) << "the street still offers a walker coins";
  EXPECT_TRUE(inside);
}

TEST_F(LevelBalance, RandomJumpsWinAtMostPfadfinderOnAverage) {
  Range random;
  for (uint32_t seed = 1; seed <= 102; ++seed) random.Add(Play(Random(seed), PhaseUs(seed % kPhases)));
  Print("jumps at random, about once a second", random);
  EXPECT_LE(random.Mean(), 20.0) << "20 coins is the most of Pfadfinder";
  EXPECT_TRUE(inside);
}

TEST_F(LevelBalance, TimedJumpsMakeFaehrtenleserAlsoUpTo80MsEarlyOrLate) {
  for (int errorMs : {-80, -40, 0, 40, 80}) {
    Range timed;
    // Late means the coin has come nearer when the jump starts.
    const double ahead = kAimAheadPx - errorMs * kApproachPxPerMs;
    for (int phase = 0; phase < kPhases; ++phase) timed.Add(Play(Timed(ahead), PhaseUs(phase)));
    char who[64];
    std::snprintf(who, sizeof who, "timed jumps, %+d ms", errorMs);
    Print(who, timed);
    EXPECT_EQ(RankLine(50 * timed.min), "Ihr Rang: Fährtenleser") << errorMs << " ms";
  }
  EXPECT_TRUE(inside);
}

}  // namespace
