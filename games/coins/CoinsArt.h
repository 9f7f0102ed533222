// The pictures and the font of the coin-collecting game, loaded when a round is
// created. They are the jump'n'run's own files, named in level.xml: the backdrop
// and the player sheet (the mascot in its left square, its shadow on white in the
// right one) by the root, the spinning coin strip by the first object; the
// panel's coin icon is coin.png. Without a usable level.xml the names below serve. A missing picture is logged by the sprite and then draws nothing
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

// The files, in the data folder, when level.xml names none.
namespace CoinsFiles {
constexpr const char* Backdrop = "backdrop.jpg";
constexpr const char* PlayerSheet = "player.png";
constexpr const char* CoinStrip = "coins.png";
constexpr const char* CoinIcon = "coin.png";
}  // namespace CoinsFiles

// Sets a font up as the game's texts want it: UTF-8, blended, bold, white.
void SetUpCoinsFont(TovTrueTypeFont& font, const TovTrueTypeFont& face);
