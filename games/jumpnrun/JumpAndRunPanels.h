// What the jump'n'run writes over the level: the panel of a run in progress (the
// coin icon with the coins collected, and the points), the pause sign, the end
// panel with the result, the rank and, for a new best, "Neue Bestleistung!", and
// the notice that no level could be loaded. Texts are German only, UTF-8, in the
// level's font, at fixed places of the 800 x 600 layout whatever the window's
// size. Each text line has a font of its own on the one face, so a line that did
// not change is not rendered again.
#pragma once

#include <cstdint>

#include "framework/TovSprite.h"
#include "framework/TovTrueTypeFont.h"
#include "framework/Types.h"

class TJumpAndRunPanels {
 public:
  // `face` is the level's font, `coinIcon` the play's panel icon; both outlive
  // the panels.
  TJumpAndRunPanels(const TovTrueTypeFont& face, TovSprite& coinIcon);

  // The panel of a run in progress: (590, 90) to (790, 165).
  void DrawHud(int32_t coins, int32_t score);
  // The end panel from (160, 120) to (640, 480).
  void DrawResult(int32_t coins, int32_t score, bool newBest);
  // Over a paused run: "Pause" and how to go on, in the middle of the field.
  void DrawPause();
  // A dark window with one line: the level could not be loaded.
  void DrawNoLevel();

  static constexpr TovRect kHudArea{590, 90, 200, 75};

 private:
  TovSprite& CoinIcon;
  TovTrueTypeFont CoinsLine, PointsLine, ResultLines[4], NewBestLine, PauseLine;
};
