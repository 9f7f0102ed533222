// The trophies screen and the points label the menus show.
#pragma once

#include "app/Screen.h"
#include "app/StaticLayer.h"
#include "framework/TovSprite.h"

// Recomposes the points label from the profile in the current language.
void BuildPointsLabel();

// One trophy picture per trophy won, every 170 pixels from the left.
class TTrophiesScreen : public TScreen {
 public:
  void Load() override;
  bool ComposesBackground() const override { return true; }
  void Handle() override;

  TovSprite Trophy;

 private:
  TStaticLayer Layer;
};
