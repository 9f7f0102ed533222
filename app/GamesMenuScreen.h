// The games menu: one button per game. A click (or Return on the focused button,
// the first one when the menu opens) creates the game through the game factory
// and asks for the game screen.
#pragma once

#include "app/MenuWidgets.h"
#include "app/Screen.h"
#include "app/ShellState.h"
#include "app/StaticLayer.h"
#include "framework/TovButton.h"
#include "framework/TovFocusRing.h"

class TGamesMenuScreen : public TScreen {
 public:
  using TScreen::TScreen;
  void Load() override;
  void SetTexts() override;
  // A visit starts with the focus on the first button and no game picked.
  void Enter() override;
  bool ComposesBackground() const override { return true; }
  // Nothing moves here without input.
  bool Settled() const override { return true; }
  void Handle() override;

  TovButton Discover, Quiz, Memory, Coins;
  TovFocusRing Ring;

 private:
  // Starts a game: it becomes the running game and the game screen comes next.
  void EnterGame(TActiveGame game);
  TMenuWidgets Menu{Run};
  TStaticLayer Layer{Run};
};

