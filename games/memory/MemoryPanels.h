// What the memory game writes and draws beside and over its cards: the side
// panel of a game in play (clock, points, pairs left) at the window's right
// edge, the keyboard's frame around a card, and the result panel centred on the
// window with the rank line and, for a new best, a gold line with the time.
// Texts are German only, Latin-1. Each line has a font of its own on the one
// face, so a line whose text has not changed is not rendered again.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "framework/TovTrueTypeFont.h"
#include "framework/Types.h"
#include "games/memory/MemoryArt.h"

class TMemoryPanels {
 public:
  explicit TMemoryPanels(const TMemoryArt& art);
  TMemoryPanels(const TMemoryPanels&) = delete;
  TMemoryPanels& operator=(const TMemoryPanels&) = delete;

  // The side panel for a window `width` pixels wide: (W - 180, 100) to (W - 20, 300).
  void DrawHud(int32_t width, const std::string& time, int32_t points, int32_t pairsLeft);
  // The ochre frame in the gap around the card whose top-left corner is `card`.
  void DrawCardFrame(const TovVector2i& card);
  // The 480 x 360 result panel centred on a window of the given size; `newBest`
  // adds the gold line with the time.
  void DrawResult(int32_t width, int32_t height, int32_t minutes, int32_t seconds, bool newBest);

  // "mm:ss" of a time (minutes keep every digit past two).
  static std::string ClockText(int32_t minutes, int32_t seconds);

  // The three text lines of whichever panel shows; the fourth is the result
  // panel's "new best" line, in gold.
  std::array<TovTrueTypeFont, 4> Lines;
};
