// The one place that knows every game: what the games menu's buttons create, and
// what the games load once at start-up. Adding a game means its folder under
// games/ and one line here.
#pragma once

#include <memory>

#include "app/ShellState.h"
#include "games/GameContext.h"
#include "games/HostedGame.h"

// What a game started now receives of the run: the display's input record, the
// program's clock, a source seeded from the clock, and the booking into the
// profile and the best results.
TGameContext ShellGameContext();
// A new game of the kind, or none for a kind without a game.
std::unique_ptr<THostedGame> CreateGame(TActiveGame game, const TGameContext& context = ShellGameContext());
// Notes that the games' data for the whole run (the jump'n'run's level) is to be
// loaded: it is decoded where first needed, or earlier by LoadPendingGames.
void LoadGames();
// Loads what LoadGames noted, once; false when nothing was pending.
bool LoadPendingGames();
