#include "app/GameHost.h"

#include "app/ShellState.h"
#include "appdata/Resources.h"
#include "appdata/Settings.h"
#include "framework/TAppContainer.h"
#include "framework/TovInputHelper.h"
#include "framework/TovKeys.h"

namespace {
const TovRect kJokerUnused{0, 0, 72, 90};
const TovRect kJokerUsed{72, 0, 72, 90};

TActiveScreen ScreenAfterGame() {
  return Shell().ActiveGame != TActiveGame::NoGame ? TActiveScreen::GamesMenu : TActiveScreen::MainMenu;
}
}  // namespace

void TGameHost::Load() {
  Joker.LoadImage(ImagePath() + "jokerFinal.png", kJokerUnused);
  Joker.Position = MakeVector2i(Settings.Width - 100, 500);
  Joker.SetColorKeyFromPixel(MakeVector2i(0, 0));
  Joker.Alpha = 225;
  Joker.ConvertToDisplayFormat(TovDisplayFormatMode::Opaque);
}

void TGameHost::Handle() {
  THostedGame* game = Shell().RunningGame.get();
  if (!game) return;
  game->Frame([this, game] {
    if (game->HasMapLook()) JokerStep();
  });
}

// The joker acts only while the game offers the look (a question on screen).
void TGameHost::JokerStep() {
  TShellState& shell = Shell();
  Joker.Visible = shell.RunningGame->MapLookOffered();
  Joker.SetClipRect(shell.JokerAvailable ? kJokerUnused : kJokerUsed);
  Joker.Draw();
  const bool asked = Joker.Clicked() || InputHelper->Keyboard->ReleasedPlain(TovKey::J);
  if (Joker.Visible && asked && shell.JokerAvailable) RequestScreen(TActiveScreen::QuizMap);
}

bool TGameHost::ReturnGoesBack() const {
  const THostedGame* game = Shell().RunningGame.get();
  return game && game->ShowsResult();
}

bool TGameHost::Settled() const {
  const THostedGame* game = Shell().RunningGame.get();
  return !game || game->Settled();
}

void TGameHost::Back() {
  RequestScreen(ScreenAfterGame());
  if (Shell().ActiveGame != TActiveGame::NoGame) Shell().JokerAvailable = false;
}

void TGameHost::Escape() { RequestScreen(ScreenAfterGame()); }
