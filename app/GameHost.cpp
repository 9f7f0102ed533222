#include "app/GameHost.h"

#include "app/ShellState.h"

namespace {
TActiveScreen ScreenAfterGame() {
  return Shell().ActiveGame != TActiveGame::NoGame ? TActiveScreen::GamesMenu : TActiveScreen::MainMenu;
}
}  // namespace

void TGameHost::Handle() {
  if (THostedGame* game = Shell().RunningGame.get()) game->Frame();
}

bool TGameHost::ReturnGoesBack() const {
  const THostedGame* game = Shell().RunningGame.get();
  return game && game->ShowsResult();
}

bool TGameHost::Settled() const {
  const THostedGame* game = Shell().RunningGame.get();
  return !game || game->Settled();
}

void TGameHost::Back() { RequestScreen(ScreenAfterGame()); }

void TGameHost::Escape() { RequestScreen(ScreenAfterGame()); }
