#include "games/coins/CoinsGame.h"

#include <algorithm>
#include <cmath>

#include "appdata/Records.h"
#include "framework/TovKeys.h"
#include "games/coins/CoinsRank.h"
#include "games/coins/CoinsRules.h"

using namespace CoinsRules;

namespace {
constexpr int32_t kSpinFrameMs = 15;   // the coin strip turns one frame every 15 ms
constexpr int32_t kCatchShowMs = 600;  // how long "+50" rises over a catch
constexpr int32_t kCatchRise = 30;     // pixels it rises meanwhile
// More than ever fall at once (3.4 s of fall at the slowest, a coin every 0.28 s
// at the fastest): the round's own lists never grow while it runs.
constexpr size_t kCoinsInTheAir = 32;
// Read when the context has no input record: nothing held, nothing released.
const TovInputRecord kNoInput{};

TGameContext WithRandom(TGameContext context) {
  if (!context.Random) context.Random = ClockSeededRandom();
  return context;
}
}  // namespace

TCoinsGame::TCoinsGame(const TGameContext& context) : Context(WithRandom(context)), Spawner(Context.Random) {
  Coins.reserve(kCoinsInTheAir);
  Catches.reserve(kCoinsInTheAir);
  NextCoin = Spawner.Next();
  LastClock = Context.Now();
  Mascot = kMascotMaxX / 2;
  LastCursor = Input().Cursor;
}

const TovInputRecord& TCoinsGame::Input() const { return Context.Input ? *Context.Input : kNoInput; }

void TCoinsGame::Frame() {
  Update();
  Draw();
}

int32_t TCoinsGame::SecondsLeft() const { return (kRoundMs - Elapsed + 999) / 1000; }

int32_t TCoinsGame::MascotX() const { return static_cast<int32_t>(std::lround(Mascot)); }

// The time since the last frame is played when the round was running through
// it; a pause pressed in this frame starts after it.
void TCoinsGame::Update() {
  uint32_t now = Context.Now();
  uint32_t delta = now - LastClock;
  LastClock = now;
  if (IsWaiting) {
    IsWaiting = !StartAsked();
    return;
  }
  if (!IsPaused && !IsFinished) {
    ReadSteering();
    // Never more than the rest of the round, however far the clock jumped.
    int64_t pending = std::min<int64_t>(int64_t(Pending) + delta, int64_t(kRoundMs - Elapsed) + kStepMs);
    while (pending >= kStepMs && !IsFinished) {
      Step();
      pending -= kStepMs;
    }
    Pending = static_cast<int32_t>(pending);
  }
  if (!IsFinished && Input().KeyReleased[TovKey::P]) IsPaused = !IsPaused;
}

bool TCoinsGame::StartAsked() const {
  const TovInputRecord& input = Input();
  if (input.MouseReleased[TovMouseButton::Left] && input.Cursor.y > kHeaderBottom) return true;
  for (int key = 0; key < TovInputRecord::KeyCount; ++key) {
    if (!input.KeyReleased[key]) continue;
    if (key != TovKey::Escape && key != TovKey::P && key != TovKey::W && key != TovKey::F) return true;
  }
  return false;
}

// Keys steer while one is held; the pointer steers again once it moves.
void TCoinsGame::ReadSteering() {
  KeyDirection = 0;
  Target.reset();
  const TovInputRecord& input = Input();
  bool left = input.KeyHeld[TovKey::Left], right = input.KeyHeld[TovKey::Right];
  TovVector2i cursor = input.Cursor;
  if (left || right)
    PointerSteers = false;
  else if (cursor.x != LastCursor.x || cursor.y != LastCursor.y)
    PointerSteers = true;
  LastCursor = cursor;
  KeyDirection = (right ? 1 : 0) - (left ? 1 : 0);
  if (!left && !right && PointerSteers && cursor.y > kHeaderBottom)
    Target = std::clamp(double(cursor.x - kMascotSize / 2), 0.0, double(kMascotMaxX));
}

void TCoinsGame::Step() {
  Elapsed += kStepMs;
  SpawnDue();
  Walk();
  MoveCoins();
  Catches.erase(std::remove_if(Catches.begin(), Catches.end(),
                               [this](const TCatch& c) { return Elapsed - c.Ms >= kCatchShowMs; }),
                Catches.end());
  if (Elapsed >= kRoundMs) Finish();
}

void TCoinsGame::SpawnDue() {
  while (NextCoin && NextCoin->SpawnMs <= Elapsed) {
    TFallingCoin coin;
    coin.Plan = *NextCoin;
    coin.Y = kSpawnTop;
    coin.Phase = DrawBelow(Context.Random, Art.CoinFrames);
    Coins.push_back(coin);
    ++Planned;
    NextCoin = Spawner.Next();
  }
}

void TCoinsGame::Walk() {
  double stride = kTopSpeed * kStepMs;
  if (KeyDirection != 0)
    Mascot += KeyDirection * stride;
  else if (Target)
    Mascot += std::clamp(*Target - Mascot, -stride, stride);
  Mascot = std::clamp(Mascot, 0.0, double(kMascotMaxX));
}

void TCoinsGame::MoveCoins() {
  auto gone = [this](TFallingCoin& coin) {
    coin.Y = kSpawnTop + static_cast<int32_t>(coin.Plan.Speed * (Elapsed - coin.Plan.SpawnMs));
    if (Touches(coin)) {
      Result.Coins += 1;
      Result.Score += kPointsPerCoin;
      Catches.push_back({MakeVector2i(coin.Plan.X, coin.Y), Elapsed});
      return true;
    }
    if (Elapsed < coin.Plan.LandMs) return false;
    ++Lost;
    return true;
  };
  Coins.erase(std::remove_if(Coins.begin(), Coins.end(), gone), Coins.end());
}

void TCoinsGame::PlaceCoin(const TFallingCoin& coin) {
  Art.Coin.SetClipRect(Art.CoinFrame(coin.Phase + Elapsed / kSpinFrameMs));
  Art.Coin.Position = MakeVector2i(coin.Plan.X, coin.Y);
}

bool TCoinsGame::Touches(const TFallingCoin& coin) {
  PlaceCoin(coin);
  Art.Figure.Position = MakeVector2i(MascotX(), kMascotTop);
  return SpritesCollide(Art.Figure, Art.Coin);
}

// The result is booked here, once: a round finishes only once.
void TCoinsGame::Finish() {
  IsFinished = true;
  IsPaused = false;
  // The field empties under the end panel.
  Coins.clear();
  Catches.clear();
  if (Booked) return;
  Booked = true;
  IsNewBest = Context.BookResult(
      {TRecordGame::CoinsCollector, Result.Score, CoinsRankWinsTrophy(Result.Coins), Result.Score});
}

void TCoinsGame::Draw() {
  Art.Backdrop.Position = MakeVector2i(0, 0);
  Art.Backdrop.Draw();
  for (const TFallingCoin& coin : Coins) {
    PlaceCoin(coin);
    Art.Coin.Draw();
  }
  TovVector2i mascot = MakeVector2i(MascotX(), kMascotTop);
  Art.Shadow.Position = mascot;
  Art.Shadow.Draw();
  Art.Figure.Position = mascot;
  Art.Figure.Draw();
  if (IsFinished) {
    Panels.DrawResult(Result, IsNewBest);
    return;
  }
  for (const TCatch& c : Catches)
    Panels.DrawCatch(MakeVector2i(c.At.x, c.At.y - kCatchRise * (Elapsed - c.Ms) / kCatchShowMs));
  Panels.DrawHud(Result, SecondsLeft());
  if (IsWaiting) Panels.DrawStart();
  if (IsPaused) Panels.DrawPause();
}
