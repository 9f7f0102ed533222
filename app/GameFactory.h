// The one place that knows every game: what the games menu's buttons create,
// and what the games keep for the whole run (the jump'n'run's level, decoded
// once, and what one of its plays leaves to the next). The run owns one.
// Adding a game means its folder under games/ and one line in Create.
#pragma once

#include <memory>

#include "app/ShellState.h"
#include "games/GameContext.h"
#include "games/HostedGame.h"
#include "games/jumpnrun/HostedJumpAndRun.h"

class TGameFactory {
 public:
  // A new play of the kind with its context, or none for a kind without a game.
  std::unique_ptr<THostedGame> Create(TActiveGame game, const TGameContext& context);
  // Notes that the games' data for the run is to be loaded (start-up): it is
  // decoded where first needed, or earlier by LoadPending.
  void Load();
  // Loads what Load noted, once; false when nothing was pending.
  bool LoadPending();
  // Frees what the games loaded for the run (before the framework shuts down).
  void Free();

 private:
  bool LevelPending = false;
  std::shared_ptr<const TJumpAndRunLevel> JumpAndRunLevel;
  TJumpAndRunCarryOver JumpAndRunCarryOver;
};
