// The one place that knows every game: what the games menu's buttons create, and
// what the games load once at start-up. Adding a game means its folder under
// games/ and one line here.
#pragma once

#include <memory>

#include "app/ShellState.h"
#include "games/GameContext.h"
#include "games/HostedGame.h"

// A new game of the kind with its context, or none for a kind without a game.
std::unique_ptr<THostedGame> CreateGame(TActiveGame game, const TGameContext& context);

// Notes that the games' data for the whole run (the jump'n'run's level) is to be
// loaded: it is decoded where first needed, or earlier by LoadPendingGames.
void LoadGames();
// Loads what LoadGames noted, once; false when nothing was pending.
bool LoadPendingGames();
