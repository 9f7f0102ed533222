#include "app/CityMapScreen.h"

#include "app/Run.h"
#include "map/Map.h"

// Both map screens share the one strip; the plain map's screen looks after it.
void TCityMapScreen::Load() {
  if (!FromGame) Run.City.Strip.Load();
}

void TCityMapScreen::SetTexts() {
  if (!FromGame) Run.City.Strip.SetTexts();
}

void TCityMapScreen::Enter() { Run.City.Strip.Enter(); }

// The open search field keeps the cursor keys, and its list the pointer, from
// the map below it (TCity::Capture).
void TCityMapScreen::Handle() { Run.City.MapFrame(); }

bool TCityMapScreen::Settled() const {
  const TMap* map = Run.City.LoadedMap();
  return !map || map->Settled();
}

TInputCapture TCityMapScreen::Capture() const {
  return Run.City.LoadedMap() ? Run.City.Capture() : TInputCapture{};
}

void TCityMapScreen::AfterHeader() {
  if (TMap* map = Run.City.Map()) Run.City.Strip.Handle(*map);
}

bool TCityMapScreen::InMapView() const {
  const TMap* map = Run.City.LoadedMap();
  return !map || map->Mode == TMapMode::MapView;
}

void TCityMapScreen::ShowMapView() {
  if (TMap* map = Run.City.LoadedMap()) map->Mode = TMapMode::MapView;
}

void TCityMapScreen::Back() {
  Run.City.Strip.SearchField.Close();
  if (!InMapView())
    ShowMapView();
  else if (FromGame)
    ReturnToGame();
  else
    Run.Shell.Request(TActiveScreen::MainMenu);
}

void TCityMapScreen::Escape() {
  TMapSearch& search = Run.City.Strip.SearchField;
  if (search.IsOpen()) {
    search.Close();
    return;
  }
  if (FromGame)
    Run.Shell.Request(TActiveScreen::GamesMenu);
  else
    Back();
}

// The game goes on where it was: it learns at once that the player is back.
void TCityMapScreen::ReturnToGame() {
  TShellState& shell = Run.Shell;
  Run.Shell.Request(TActiveScreen::InGame);
  std::function<void()> back = std::move(shell.BackFromCityMap);
  shell.BackFromCityMap = nullptr;
  if (back) back();
}
