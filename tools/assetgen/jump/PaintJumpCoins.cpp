// The coin strip (one spin in square frames, as many as level.xml gives) and
// the still coin of the panel.
#include <cmath>

#include "kit/AssetRegistry.h"
#include "kit/Canvas.h"
#include "jump/PaintJumpArt.h"
#include "kit/DataFiles.h"

namespace {
constexpr int kCoin = 30;  // the panel's icon size; strip frames match it
constexpr double kRadius = 12.5;
}  // namespace

REGISTER_PAINTER(JumpCoins) {
  LevelFile level = ReadLevelFile(ctx.dataDir);
  const int frames = level.coinFrames;
  Canvas strip(kCoin * frames, kCoin);
  strip.Fill(Palette::White, 0.0);
  for (int i = 0; i < frames; ++i) {
    double turn = 2 * M_PI * i / frames;
    JumpArt::Coin(strip.cr(), i * kCoin + kCoin / 2.0, kCoin / 2.0, kRadius, turn);
  }
  strip.SavePng(ctx.outDir + "/data/" + level.coinImage);

  Canvas icon(kCoin, kCoin);
  icon.Fill(Palette::White, 0.0);
  JumpArt::Coin(icon.cr(), kCoin / 2.0, kCoin / 2.0, 13.5, 0.0);
  icon.SavePng(ctx.outDir + "/data/coin.png");
}
