// The pictures and the font of the memory game, loaded when a game is created:
// the card sheet "memory.png" (80 x 80 tiles: the plain and the highlighted back
// in the upper row, picture n at column n of the lower row), which every card's
// sprites borrow, and the panels' font. A missing or unusable sheet is logged
// and leaves the sheet without an image: no card draws or can be taken, and the
// game runs on.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/TovSprite.h"
#include "framework/TovTrueTypeFont.h"

// Card sheet layout: 80 x 80 tiles.
constexpr int32_t kCardSize = 80;

struct TMemoryArt {
  TMemoryArt();
  TMemoryArt(const TMemoryArt&) = delete;
  TMemoryArt& operator=(const TMemoryArt&) = delete;

  // Owns the image the cards share: it must outlive them.
  std::unique_ptr<TovSprite> CardSheet;
  // The one face loaded (size 13, bold, Latin-1); the panels' lines share it.
  TovTrueTypeFont Font;
};

// Sets a font up as the game's texts want it: Solid, Latin-1, bold, white.
void SetUpMemoryFont(TovTrueTypeFont& font);
