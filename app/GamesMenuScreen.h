// The games menu: one button per game. A click (or Return on the focused button,
// the first one when the menu opens) creates the game through the game factory
// and asks for the game screen.
#pragma once

#include "app/Screen.h"
#include "app/ShellState.h"
#include "app/StaticLayer.h"
#include "framework/TovButton.h"
#include "framework/TovFocusRing.h"

class TGamesMenuScreen : public TScreen {
 public:
  void Load() override;
  void SetTexts() override;
  void Enter() override { Ring.Reset(); }
  bool ComposesBackground() const override { return true; }
  // Nothing moves here without input.
  bool Settled() const override { return true; }
  void Handle() override;

  TovButton Discover, Quiz, Memory, Coins;
  TovFocusRing Ring;

 private:
  TStaticLayer Layer;
};

// Starts a game: it becomes the running game and the game screen comes next.
void EnterGame(TActiveGame game);
