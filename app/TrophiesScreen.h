// The trophies screen and the points label the menus show.
#pragma once

#include "app/RecordsPanel.h"
#include "app/Screen.h"
#include "app/StaticLayer.h"
#include "framework/TovSprite.h"

// Recomposes the points label from the profile in the current language.
void BuildPointsLabel();
// Rebuilds the points label when the profile's name, points or trophies differ
// from those it was last built from; the program calls it every frame, so a game
// that books points shows them however the player leaves it.
void RefreshPointsLabel();

// One trophy picture per trophy won, every 170 pixels from the left; below the
// cups the best results across runs, with the button that clears them.
class TTrophiesScreen : public TScreen {
 public:
  void Load() override;
  void SetTexts() override;
  bool ComposesBackground() const override { return true; }
  void Handle() override;
  // Leaving the screen closes an open question; Escape closes just the question.
  void Back() override;
  void Escape() override;

  TovSprite Trophy;
  TRecordsPanel Best;

 private:
  // The top edge of the best results' box: below the cups.
  int32_t BestResultsTop() const;
  TStaticLayer Layer;
};
