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

class TCityMapScreen : public TScreen {
 public:
  // `fromGame`: the map opened by the running game's joker.
  TCityMapScreen(TRun& run, bool fromGame) : TScreen(run), FromGame(fromGame) {}
  int32_t FrameRate() const override { return 120; }
  void Load() override;
  void SetTexts() override;
  void Enter() override;
  void Handle() override;
  void AfterHeader() override;
  void Back() override;
  void Escape() override;
  // The open search field takes the keyboard; its list covers the map.
  TInputCapture Capture() const override;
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

// The live run's city map (see TCity::Map): created on the first call after
// the city was loaded, nullptr before.
TMap* CityMapObject();
