#include "app/CityMapScreen.h"

#include "app/FilterStrip.h"
#include "app/ShellState.h"

// Both map screens share the one strip; the plain map's screen looks after it.
void TCityMapScreen::Load() {
  if (!FromGame) FilterStrip().Load();
}

void TCityMapScreen::SetTexts() {
  if (!FromGame) FilterStrip().SetTexts();
}

// The city map joins here; until then the screen shows the shell's frame only.
void TCityMapScreen::Handle() {}
bool TCityMapScreen::InMapView() const { return true; }
void TCityMapScreen::ShowMapView() {}

void TCityMapScreen::Back() {
  if (!InMapView())
    ShowMapView();
  else if (FromGame)
    ReturnToGame();
  else
    RequestScreen(TActiveScreen::MainMenu);
}

void TCityMapScreen::Escape() {
  if (FromGame)
    RequestScreen(TActiveScreen::GamesMenu);
  else
    Back();
}

// The game goes on where it was: it handles one frame's input at once, and its
// joker is used up.
void TCityMapScreen::ReturnToGame() {
  TShellState& shell = Shell();
  RequestScreen(TActiveScreen::InGame);
  if (shell.RunningGame) shell.RunningGame->ReturnFromMapLook();
  shell.JokerAvailable = false;
}
