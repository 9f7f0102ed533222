// The trophies screen and the points label the menus show.
#pragma once

#include "app/Screen.h"
#include "app/StaticLayer.h"
#include "framework/TovSprite.h"

// Recomposes the points label from the profile in the current language.
void BuildPointsLabel();
// Rebuilds the points label when the profile's name, points or trophies differ
// from those it was last built from; the program calls it every frame, so a game
// that books points shows them however the player leaves it.
void RefreshPointsLabel();

// One trophy picture per trophy won, every 170 pixels from the left. Return
// leaves as the back button does.
class TTrophiesScreen : public TScreen {
 public:
  void Load() override;
  bool ComposesBackground() const override { return true; }
  bool ReturnGoesBack() const override { return true; }
  void Handle() override;

  TovSprite Trophy;

 private:
  TStaticLayer Layer;
};
