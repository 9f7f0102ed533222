// The city-map screens: the plain one from the main menu, and the one a game's
// joker opens. 120 frames a second keep dragging smooth. Back closes an open
// panorama or detail picture, else leaves; Escape does the same on the plain map
// and drops the game on the joker's map.
#pragma once

#include "app/Screen.h"

class TCityMapScreen : public TScreen {
 public:
  // `fromGame`: the map opened by the running game's joker.
  explicit TCityMapScreen(bool fromGame) : FromGame(fromGame) {}
  int32_t FrameRate() const override { return 120; }
  void Load() override;
  void SetTexts() override;
  void Handle() override;
  void Back() override;
  void Escape() override;
  // The map shows its plain view (no panorama or detail picture open).
  bool InMapView() const;
  // Closes a panorama or detail picture.
  void ShowMapView();

 private:
  void ReturnToGame();
  const bool FromGame;
};
