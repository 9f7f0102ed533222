#include "app/CityMapScreen.h"

#include <memory>

#include "app/FilterStrip.h"
#include "app/ShellState.h"
#include "appdata/Resources.h"
#include "map/CategorySwitches.h"
#include "map/Map.h"

namespace {
std::unique_ptr<TMap> gMap;
bool gMapPending = false;
}  // namespace

void LoadCityMap() {
  ShowAllCategories();
  gMap.reset();
  gMapPending = true;
}

TMap* CityMapObject() {
  if (gMapPending) {
    gMapPending = false;
    gMap.reset(new TMap(ImagePath() + "stadtplan.png"));
  }
  return gMap.get();
}

bool CityMapPending() { return gMapPending; }

void FreeCityMap() {
  gMap.reset();
  gMapPending = false;
}

// Both map screens share the one strip; the plain map's screen looks after it.
void TCityMapScreen::Load() {
  if (!FromGame) FilterStrip().Load();
}

void TCityMapScreen::SetTexts() {
  if (!FromGame) FilterStrip().SetTexts();
}

void TCityMapScreen::Enter() { FilterStrip().Enter(); }

// The open search field keeps the cursor keys, and its list the pointer, from
// the map below it. A highlight whose time ran out (also while the map was not
// shown) ends before the map draws.
void TCityMapScreen::Handle() {
  TMap* map = CityMapObject();
  if (!map) return;
  TMapSearch& search = FilterStrip().SearchField;
  search.Tick(*map);
  map->KeysScroll = !search.IsOpen();
  map->CoveredArea = search.ListArea();
  map->Update();
}

bool TCityMapScreen::Settled() const { return !gMap || gMap->Settled(); }

bool TCityMapScreen::TakesText() const { return gMap && FilterStrip().SearchField.IsOpen(); }

void TCityMapScreen::AfterHeader() {
  if (TMap* map = CityMapObject()) FilterStrip().Handle(*map);
}

bool TCityMapScreen::InMapView() const { return !gMap || gMap->Mode == TMapMode::MapView; }

void TCityMapScreen::ShowMapView() {
  if (gMap) gMap->Mode = TMapMode::MapView;
}

void TCityMapScreen::Back() {
  FilterStrip().SearchField.Close();
  if (!InMapView())
    ShowMapView();
  else if (FromGame)
    ReturnToGame();
  else
    RequestScreen(TActiveScreen::MainMenu);
}

void TCityMapScreen::Escape() {
  TMapSearch& search = FilterStrip().SearchField;
  if (search.IsOpen()) {
    search.Close();
    return;
  }
  if (FromGame)
    RequestScreen(TActiveScreen::GamesMenu);
  else
    Back();
}

// The game goes on where it was: it learns at once that the player is back.
void TCityMapScreen::ReturnToGame() {
  TShellState& shell = Shell();
  RequestScreen(TActiveScreen::InGame);
  std::function<void()> back = std::move(shell.BackFromCityMap);
  shell.BackFromCityMap = nullptr;
  if (back) back();
}
