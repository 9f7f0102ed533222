// The city-map screens: the plain one from the main menu, and the one a game's
// joker opens. Both show the one city map of the run (created behind the loading
// screen, kept until the end, so its scroll position and open view survive every
// visit) with the filter strip over the header. 120 frames a second keep
// dragging smooth. Back closes an open panorama or detail picture, else leaves;
// Escape does the same on the plain map and drops the game on the joker's map.
// An open search field answers Escape first (it closes, and the next Escape
// goes on as above) and takes the keyboard while it is open.
#pragma once

#include "app/Screen.h"

class TMap;

class TCityMapScreen : public TScreen {
 public:
  // `fromGame`: the map opened by the running game's joker.
  explicit TCityMapScreen(bool fromGame) : FromGame(fromGame) {}
  int32_t FrameRate() const override { return 120; }
  void Load() override;
  void SetTexts() override;
  void Enter() override;
  void Handle() override;
  void AfterHeader() override;
  void Back() override;
  void Escape() override;
  bool TakesText() const override;
  // The map rests (see TMap::Settled); the search's highlight keeps it moving.
  bool Settled() const override;
  // The map shows its plain view (no panorama or detail picture open).
  bool InMapView() const;
  // Closes a panorama or detail picture.
  void ShowMapView();

 private:
  void ReturnToGame();
  const bool FromGame;
};

// Shows every category and notes that the one city map is to be created from
// images/stadtplan.png and data/map.xml (start-up, the loading screen's map
// step). The big pictures are decoded on the first call of CityMapObject: where
// the map is first shown, or earlier while the first screen rests.
void LoadCityMap();
// The city map (created on the first call after LoadCityMap), or nullptr before
// LoadCityMap and after FreeCityMap.
TMap* CityMapObject();
// LoadCityMap was called and the map is not created yet.
bool CityMapPending();
// Frees it (the program's shut-down, and tests between runs).
void FreeCityMap();
