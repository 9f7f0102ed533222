// The trophies screen and the points label the menus show.
#pragma once

#include <cstdint>

#include "app/RecordsPanel.h"
#include "app/Screen.h"
#include "app/StaticLayer.h"
#include "framework/TovSprite.h"
#include "framework/TovTrueTypeFont.h"
#include "framework/Types.h"

// Where trophy `index` (from 0) of `count` stands: the first row at y 90 from x 10,
// one trophy every 170 pixels; a trophy that would cross the window's right edge
// opens the next row, one trophy height and a gap lower (at least one trophy per
// row, however narrow the window). When the rows would run past the window's
// bottom they move closer and overlap, later rows in front, so every trophy
// keeps a visible part.
TovVector2i TrophyPosition(int32_t index, int32_t count, TovVector2i trophySize, TovVector2i window);

// One trophy picture per trophy won, in rows; without a trophy a short panel
// says how to earn one. Below the cups the best results across runs, with the
// button that clears them; the rows close up above that box.
// Return leaves as the back button does, unless the keyboard is at the clear
// button or its question.
class TTrophiesScreen : public TScreen {
 public:
  using TScreen::TScreen;
  void Load() override;
  void SetTexts() override;
  bool ComposesBackground() const override { return true; }
  // Nothing moves here without input.
  bool Settled() const override { return true; }
  void Enter() override { Best.Enter(); }
  bool ReturnGoesBack() const override { return !Best.TakesReturn(); }
  void Handle() override;
  // Leaving the screen closes an open question; Escape closes just the question.
  void Back() override;
  void Escape() override;

  TovSprite Trophy;
  TRecordsPanel Best{Run};
  // The panel's two lines while no trophy has been won.
  TovTrueTypeFont EmptyTitleFont, EmptyHowFont;

 private:
  void DrawTrophies();
  void DrawEmptyHint();
  TovVector2i CupSize() const;
  TovVector2i CupsArea() const;
  // The top edge of the best results' box: below the cups.
  int32_t BestResultsTop() const;
  TStaticLayer Layer{Run};
};
