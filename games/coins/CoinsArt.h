// The pictures and the font of the coin-collecting game, loaded when a round is
// created. They are the jump'n'run's own files (named in level.xml), loaded here
// by name: the backdrop, the player sheet (the mascot in its left square, its
// shadow on white in the right one), the spinning coin strip and the panel's
// coin icon. A missing picture is logged by the sprite and then draws nothing
// and catches nothing; the round still runs.
#pragma once

#include <cstdint>

#include "framework/TovSprite.h"
#include "framework/TovTrueTypeFont.h"

struct TCoinsArt {
  TCoinsArt();
  TCoinsArt(const TCoinsArt&) = delete;
  TCoinsArt& operator=(const TCoinsArt&) = delete;

  // The frame of the strip shown at a point of the coin's spin.
  TovRect CoinFrame(int32_t frame) const;

  TovSprite Backdrop, Figure, Shadow, Coin, CoinIcon;
  int32_t CoinFrames = 1;  // square frames in the strip
  // The game's font: the one face loaded, the others share it.
  TovTrueTypeFont Font;
};

// The files, in the data folder.
namespace CoinsFiles {
constexpr const char* Backdrop = "backdrop.jpg";
constexpr const char* PlayerSheet = "player.png";
constexpr const char* CoinStrip = "coins.png";
constexpr const char* CoinIcon = "coin.png";
}  // namespace CoinsFiles

// Sets a font up as the game's texts want it: UTF-8, blended, bold, white.
void SetUpCoinsFont(TovTrueTypeFont& font, const TovTrueTypeFont& face);
