// The jump'n'run's sign: a small wooden board that the game keeps at the lower
// left of the screen with the two controls. It stays narrow and ends above the
// coins on the street, so no coin the figure is about to touch hides behind it.
#include <cmath>

#include "kit/AssetRegistry.h"
#include "kit/Canvas.h"
#include "jump/PaintJumpArt.h"
#include "kit/Gradient.h"

namespace {
constexpr int kWidth = 124, kHeight = 76;
const Rgb kWood = Mix(Mix(Palette::Terracotta, Palette::Ochre, 0.25), Palette::Slate, 0.38);

void Board(Canvas& c) {
  cairo_t* cr = c.cr();
  // Drop shadow, then the board with grain.
  c.RoundedRect(4, 5, kWidth - 6, kHeight - 6, 9);
  SetSource(cr, Palette::Slate, 0.35);
  cairo_fill(cr);
  c.RoundedRect(1.5, 1.5, kWidth - 7, kHeight - 7, 9);
  Rgb top = Lighter(kWood, 0.12), bottom = Darker(kWood, 0.12);
  LinearGradient(cr, 0, 0, 0, kHeight, {{0, top}, {1, bottom}});
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  Random rnd(42);
  for (int i = 0; i < 9; ++i) {
    double y = 8 + i * 7.5 + rnd.Range(-1.5, 1.5);
    cairo_move_to(cr, 0, y);
    cairo_curve_to(cr, 80, y + rnd.Range(-2, 2), 160, y + rnd.Range(-2, 2), kWidth, y);
  }
  SetSource(cr, Darker(kWood, 0.25), 0.35);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_restore(cr);
  SetSource(cr, Darker(kWood, 0.55));
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  for (double x : {10.0, kWidth - 15.0}) {
    cairo_arc(cr, x, 10, 2.2, 0, 2 * M_PI);
    SetSource(cr, Palette::Slate, 0.75);
    cairo_fill(cr);
  }
}
}  // namespace

REGISTER_PAINTER(JumpSign) {
  Canvas c(kWidth, kHeight);
  c.Fill(Palette::White, 0.0);
  Board(c);
  const Rgb ink = Palette::Cream;
  const double cx = (kWidth - 4) / 2.0;
  c.TextCentered("Springen:", cx, 25, 15, Lighter(Palette::Ochre, 0.25), true);
  c.TextCentered("Leertaste", cx, 44, 15, ink, true);
  c.TextCentered("Pause: P", cx, 64, 15, ink, true);
  c.SavePng(ctx.outDir + "/images/sign.png");
}
