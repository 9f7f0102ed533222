// A coin-collecting round on a fake clock, a seeded source and a booking that
// records, in the real window of the headless harness with the build's
// pictures: frames are stepped by hand, the input record is written directly,
// and simulated players steer.
#pragma once

#include <functional>
#include <memory>

#include "framework/TovKeys.h"
#include "games/coins/CoinsGame.h"
#include "support/Harness.h"
#include "support/RecordingContext.h"

class CoinsRoundTest : public WindowTest {
 protected:
  // A simulated player: sets the input record before each frame.
  using Player = std::function<void(const TCoinsGame&, TovSurface&)>;

  void NewRound(uint32_t seed) {
    run.booked.clear();
    game = std::make_unique<TCoinsGame>(run.Make(display, seed));
    if (started) TapKey(TovKey::Space);
  }
  // The clock moves on by ms, then one frame runs with the player's input.
  // Without drawing only the round's rules run (whole rounds in milliseconds).
  void Frame(uint32_t ms, const Player& player = nullptr, bool draw = true) {
    now += ms;
    if (player) player(*game, *display);
    if (draw)
      game->Frame();
    else
      game->Update();
    for (bool& released : display->KeyReleased) released = false;
  }
  void TapKey(int key) {
    display->KeyReleased[key] = true;
    Frame(0);
  }
  // Frames of the given length until the round has ended.
  void PlayRound(uint32_t frameMs, const Player& player = nullptr, bool draw = false) {
    for (int guard = 0; !game->Finished() && guard < 100000; ++guard) Frame(frameMs, player, draw);
  }

  // NewRound passes the start panel with a tap of space.
  bool started = true;
  RecordingContext run{123456};  // its clock
  uint32_t& now = run.now;
  std::unique_ptr<TCoinsGame> game;
};

// The pointer, below the header, over the centre of the coin nearest the ground.
inline void WalkToLowestCoin(const TCoinsGame& game, TovSurface& display) {
  const TFallingCoin* lowest = nullptr;
  for (const TFallingCoin& coin : game.Falling())
    if (!lowest || coin.Y > lowest->Y) lowest = &coin;
  if (lowest) display.Cursor = MakeVector2i(lowest->Plan.X + 15, 300);
}
