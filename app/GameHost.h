// The game screen: runs the running game's frame. Back and Escape return to the
// games menu (to the main menu when no game was picked); the program frees the
// game in the first frame away from this screen. Return leaves a game's result
// panel as the back button does.
#pragma once

#include "app/Screen.h"
#include "app/ShellState.h"

class TGameHost : public TScreen {
 public:
  using TScreen::TScreen;
  void Handle() override;
  void Back() override;
  void Escape() override;
  // The running game rests (the game screen without a game always does).
  bool Settled() const override;
  bool ReturnGoesBack() const override;

 private:
  TActiveScreen ScreenAfterGame() const;
};
