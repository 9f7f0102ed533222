// "Münzsammler": the mascot walks along the ground and catches the coins that fall
// from the top, for one minute. The left and right cursor keys walk it, and so
// does the pointer below the header (the mascot walks towards its x at top
// speed); whichever the player used last steers. A coin that touches the mascot
// (pixel-exact) is caught, worth 50 points; a coin that reaches the ground is
// lost. P pauses and resumes. After 60 seconds of round time the end panel
// shows the coins, the points and the rank over an emptied field; the points,
// and a trophy for a rank, are booked into the profile once, as the round ends,
// and the points offered to the best results (the panel says when they are a new best).
// A round left early books nothing.
//
// A new game waits behind a start panel (what to do, 60 seconds) until the
// player releases a key (not Escape, P, W or F, which belong to the shell and
// the pause) or clicks below the header; its clock starts in the next frame.
//
// Everything the round takes from the run comes through its context: the input
// record, the clock, the random source and the booking of the result, so a round
// can be played in tests as fast as the code runs. The round advances in fixed
// steps of the time the clock gave since the last frame; paused time does not
// count. The rules are in CoinsRules.h, the ranks in CoinsRank.h, the coins'
// plan in CoinSpawner.h; pictures and panels in CoinsArt.h and CoinsPanels.h.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "framework/Types.h"
#include "games/GameContext.h"
#include "games/HostedGame.h"
#include "games/coins/CoinSpawner.h"
#include "games/coins/CoinsArt.h"
#include "games/coins/CoinsPanels.h"

struct TFallingCoin {
  TCoinPlan Plan;
  int32_t Y = 0;      // top edge, field coordinates
  int32_t Phase = 0;  // where in its spin the coin started
};

class TCoinsGame : public THostedGame {
 public:
  // A round without a random source in its context draws from one seeded from
  // the clock.
  explicit TCoinsGame(const TGameContext& context);

  // Update, then Draw.
  void Frame() override;
  bool PaintsWholeWindow() const override { return true; }
  // The round time runs (coins fall, the clock counts) unless the start panel
  // waits, the round is paused or it is over.
  bool Settled() const override { return IsWaiting || IsPaused || IsFinished; }
  bool ShowsResult() const override { return IsFinished; }
  // The input of this frame and the round time the clock gave since the last.
  void Update();
  void Draw();

  int32_t CoinsCaught() const { return Result.Coins; }
  int32_t Score() const { return Result.Score; }
  int32_t CoinsLost() const { return Lost; }
  int32_t CoinsPlanned() const { return Planned; }
  int32_t ElapsedMs() const { return Elapsed; }
  int32_t SecondsLeft() const;
  bool Paused() const { return IsPaused; }
  bool Waiting() const { return IsWaiting; }
  bool Finished() const { return IsFinished; }
  bool ResultBooked() const { return Booked; }
  // The finished round's points beat the player's best so far.
  bool NewBest() const { return IsNewBest; }
  // Left edge of the mascot in field coordinates.
  int32_t MascotX() const;
  const std::vector<TFallingCoin>& Falling() const { return Coins; }

 private:
  struct TCatch {
    TovVector2i At;
    int32_t Ms;  // round time of the catch
  };

  const TovInputRecord& Input() const;
  bool StartAsked() const;
  void ReadSteering();
  void Step();
  void SpawnDue();
  void Walk();
  void MoveCoins();
  bool Touches(const TFallingCoin& coin);
  void Finish();
  void PlaceCoin(const TFallingCoin& coin);

  TGameContext Context;
  TCoinsArt Art;
  TCoinsPanels Panels{Art};
  TCoinSpawner Spawner;
  std::optional<TCoinPlan> NextCoin;
  std::vector<TFallingCoin> Coins;
  std::vector<TCatch> Catches;

  TCoinsResult Result;
  int32_t Lost = 0, Planned = 0;
  int32_t Elapsed = 0;   // round time simulated so far
  int32_t Pending = 0;   // clock time not yet simulated (less than a step)
  uint32_t LastClock = 0;
  bool IsWaiting = true, IsPaused = false, IsFinished = false, Booked = false, IsNewBest = false;

  double Mascot = 0;  // left edge
  // Steering of this frame: -1, 0 or +1 by the keys, else the pointer's target.
  int32_t KeyDirection = 0;
  std::optional<double> Target;
  bool PointerSteers = true;
  TovVector2i LastCursor{0, 0};
};
