/*
 * Runs the shell's running game once per frame. Back and Escape leave for the menu that
 * ScreenAfterGame picks from the shell's ActiveGame.
 */
#include "app/GameHost.h"

#include "app/Run.h"

// The games menu, unless the game screen was reached without a game's button.
TActiveScreen TGameHost::ScreenAfterGame() const {
  // TGamesMenuScreen::EnterGame sets ActiveGame before it asks for this screen. Both menus reset
  // it to NoGame when they are entered.
  return Run.Shell.ActiveGame != TActiveGame::NoGame ? TActiveScreen::GamesMenu : TActiveScreen::MainMenu;
}

void TGameHost::Handle() {
  if (THostedGame* game = Run.Shell.RunningGame.get()) game->Frame();
}

bool TGameHost::ReturnGoesBack() const {
  const THostedGame* game = Run.Shell.RunningGame.get();
  return game && game->ShowsResult();
}

bool TGameHost::Settled() const {
  const THostedGame* game = Run.Shell.RunningGame.get();
  return !game || game->Settled();
}

void TGameHost::Back() { Run.Shell.Request(ScreenAfterGame()); }

void TGameHost::Escape() { Run.Shell.Request(ScreenAfterGame()); }
