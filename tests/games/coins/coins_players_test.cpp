// The coin-collecting game's ranks against simulated players, each playing 100
// seeded rounds with the real game code on a fake clock: a passive player wins
// no trophy, a child (300 ms reaction, a hand slower than the mascot) wins one in
// at least half of the rounds, and a perfect tracker always reaches the top rank.
// The figures are printed for the record of how the thresholds were chosen.
#include <algorithm>
#include <cstdio>
#include <deque>
#include <vector>

#include "CoinsFixture.h"
#include "games/coins/CoinsRank.h"
#include "games/coins/CoinsRules.h"

namespace {

// Sees the game 300 ms late: steers for the coin that was nearest the ground
// then, moving the pointer at most 200 pixels a second (the mascot could walk 320).
class Child {
 public:
  static constexpr int32_t kReactionMs = 300;
  static constexpr double kHandSpeed = 0.2;  // pixels per millisecond

  void operator()(const TCoinsGame& game, TovSurface& display) {
    const int32_t now = game.ElapsedMs();
    const TFallingCoin* lowest = nullptr;
    for (const TFallingCoin& coin : game.Falling())
      if (!lowest || coin.Y > lowest->Y) lowest = &coin;
    Seen.push_back({now, lowest ? lowest->Plan.X + CoinsRules::kCoinSize / 2 : -1});
    while (Seen.size() > 1 && Seen[1].Ms <= now - kReactionMs) Seen.pop_front();
    if (Hand < 0) Hand = game.MascotX() + CoinsRules::kMascotSize / 2;
    const int32_t target = Seen.front().Ms <= now - kReactionMs ? Seen.front().X : -1;
    const double reach = kHandSpeed * (now - LastMs);
    LastMs = now;
    if (target >= 0) Hand += std::clamp(target - Hand, -reach, reach);
    display.Cursor = MakeVector2i(static_cast<int32_t>(Hand), 300);
  }

 private:
  struct TSight {
    int32_t Ms, X;  // X < 0: no coin in the air
  };
  std::deque<TSight> Seen;
  double Hand = -1;
  int32_t LastMs = 0;
};

struct Figures {
  std::vector<int> caught;
  int trophies = 0, top = 0;
  int Min() const { return *std::min_element(caught.begin(), caught.end()); }
  int Max() const { return *std::max_element(caught.begin(), caught.end()); }
  int Median() const {
    std::vector<int> sorted = caught;
    std::sort(sorted.begin(), sorted.end());
    return sorted[sorted.size() / 2];
  }
};

class CoinsPlayers : public CoinsRoundTest {
 protected:
  template <class MakePlayer>
  Figures Play(const char* name, MakePlayer make) {
    Figures f;
    for (uint32_t seed = 1; seed <= 100; ++seed) {
      display->Cursor = MakeVector2i(400, 300);
      NewRound(seed);
      Player player = make();
      PlayRound(16, player);
      f.caught.push_back(game->CoinsCaught());
      f.trophies += CoinsRankWinsTrophy(game->CoinsCaught()) ? 1 : 0;
      f.top += game->CoinsCaught() >= CoinsTopRank() ? 1 : 0;
    }
    std::printf("%-16s coins caught min %d, median %d, max %d; trophy in %d of 100, top rank in %d\n", name,
                f.Min(), f.Median(), f.Max(), f.trophies, f.top);
    return f;
  }
};

TEST_F(CoinsPlayers, RanksRewardAttentionOver100SeededRounds) {
  Figures passive = Play("passive", [] { return Player(); });
  Figures child = Play("child", [] { return Player(Child()); });
  Figures tracker = Play("perfect tracker", [] { return Player(WalkToLowestCoin); });
  EXPECT_EQ(passive.trophies, 0);
  EXPECT_GE(child.trophies, 50);
  EXPECT_LT(child.top, 50) << "the top rank asks for more than a child's reaction";
  EXPECT_EQ(tracker.top, 100);
}

}  // namespace
