// The one place that knows every game: what the games menu's buttons create, and
// what the games load once at start-up. Adding a game means its folder under
// games/ and one line here.
#pragma once

#include <memory>

#include "app/ShellState.h"
#include "games/HostedGame.h"

// A new game of the kind, or none for a kind without a game.
std::unique_ptr<THostedGame> CreateGame(TActiveGame game);
// Loads what the games keep for the whole run (behind the loading screen).
void LoadGames();
