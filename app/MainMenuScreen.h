// The main menu: language flags, the map provider's credits, and the buttons to
// the games menu, the city map, trophies, settings and Exit. Escape ends the game.
// The keyboard focus starts on Start; Left and Right reach the flags.
#pragma once

#include "app/MenuWidgets.h"
#include "app/Screen.h"
#include "app/StaticLayer.h"
#include "framework/TovButton.h"
#include "framework/TovFocusRing.h"

class TMainMenuScreen : public TScreen {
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
  void Escape() override;

  TovButton Start, Map, Trophies, Settings, Exit;
  TovFocusRing Ring;

 private:
  TMenuWidgets Menu{Run};
  TStaticLayer Layer{Run};
};
