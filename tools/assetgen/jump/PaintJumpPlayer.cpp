// The player sheet: the mascot on a transparent square at the left, its shadow
// on white (the game's key colour for the shadow) in the square at the right.
#include <cmath>

#include "kit/AssetRegistry.h"
#include "kit/Canvas.h"
#include "jump/PaintJumpArt.h"
#include "kit/DataFiles.h"

namespace {
constexpr int kFrame = 60;  // the game clips two squares of the sheet's height
}

REGISTER_PAINTER(JumpPlayer) {
  LevelFile level = ReadLevelFile(ctx.dataDir);
  Canvas c(2 * kFrame, kFrame);
  c.Fill(Palette::White, 0.0);
  cairo_t* cr = c.cr();
  JumpArt::Mascot(cr, 0, 0, kFrame);
  // The shadow half is converted without alpha: it must be opaque, white
  // around a hard-edged ellipse so no pale fringe shows at half transparency.
  FillRect(cr, kFrame, 0, kFrame, kFrame, Palette::White);
  c.Hard();
  EllipsePath(cr, kFrame + 30.5, kFrame * JumpArt::kMascotFeet - 1.0, 21, 4.2);
  SetSource(cr, Darker(Palette::Slate, 0.2));
  cairo_fill(cr);
  c.Smooth();
  c.SavePng(ctx.outDir + "/data/" + level.playerImage);
}
