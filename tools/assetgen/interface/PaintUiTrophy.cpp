// pokal.png: the trophy the trophies screen lines up every 170 px from x 10,
// so it stays narrower than that; drawn with its own alpha over the paper.
#include "kit/AssetRegistry.h"
#include "kit/Canvas.h"
#include "interface/PaintUiArt.h"
#include "kit/Gradient.h"

using namespace UiArt;

namespace {
// The cup and base are drawn around x 75, half of kTrophyW. The handles reach x 10..140, leaving a
// margin inside the 150 px width.
constexpr int kTrophyW = 150, kTrophyH = 190;

// Draws the cup in fixed canvas coordinates. The handles go first so the bowl covers their inner
// ends.
void TrophyCup(cairo_t* cr) {
  const Rgb gold = Mix(Palette::Ochre, Rgb{1, 0.84, 0.3}, 0.5), deep = Darker(gold, 0.22),
            rim = Darker(Palette::Ochre, 0.55);
  // Handles behind the bowl.
  cairo_set_line_width(cr, 9);
  SetSource(cr, deep);
  // In cairo's y-down angles, pi/2 to 3pi/2 traces the left half-circle from the bottom (28, 70)
  // through (10, 52) to the top.
  cairo_arc(cr, 28, 52, 18, M_PI * 0.5, M_PI * 1.5);
  cairo_stroke(cr);
  cairo_arc(cr, 122, 52, 18, -M_PI * 0.5, M_PI * 0.5);
  cairo_stroke(cr);
  // Bowl.
  cairo_move_to(cr, 28, 22);
  cairo_line_to(cr, 122, 22);
  cairo_curve_to(cr, 122, 80, 104, 104, 75, 108);
  cairo_curve_to(cr, 46, 104, 28, 80, 28, 22);
  cairo_close_path(cr);
  Rgb light = Lighter(gold, 0.7);
  LinearGradient(cr, 28, 0, 122, 0, {{0, deep}, {0.32, light}, {0.6, gold}, {1, deep}});
  cairo_fill_preserve(cr);
  SetSource(cr, rim);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_save(cr);
  // Arc centre y 22 / 0.25 = 88 maps back to 22, giving a 94 x 23.5 rim ellipse. Restoring before
  // the fill keeps the path but drops the squash from the stroke width.
  cairo_scale(cr, 1, 0.25);
  cairo_arc(cr, 75, 22 / 0.25, 47, 0, 2 * M_PI);
  cairo_restore(cr);
  SetSource(cr, deep);
  cairo_fill_preserve(cr);
  SetSource(cr, rim);
  cairo_stroke(cr);
  // Stem and knot.
  cairo_rectangle(cr, 68, 106, 14, 22);
  SetSource(cr, gold);
  cairo_fill_preserve(cr);
  SetSource(cr, rim);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, 75, 118);
  cairo_scale(cr, 1, 0.5);
  cairo_arc(cr, 0, 0, 12, 0, 2 * M_PI);
  cairo_restore(cr);
  SetSource(cr, Lighter(gold, 0.2));
  cairo_fill_preserve(cr);
  SetSource(cr, rim);
  cairo_stroke(cr);
  // The city's pine cone embossed on the bowl, and a shine.
  PineCone(cr, 75, 36, 50);
  cairo_move_to(cr, 42, 32);
  cairo_curve_to(cr, 42, 62, 50, 82, 60, 94);
  SetSource(cr, Palette::White, 0.5);
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Three plates stack into a base, and the top plate at y 126 covers the stem's lower end
// (106..128). Call this after TrophyCup so the base lies over the stem.
void TrophyBase(Canvas& c) {
  cairo_t* cr = c.cr();
  Plate(cr, 40, 126, 70, 18, 4, Lighter(Palette::Pine, 0.15), Palette::Pine, Darker(Palette::Pine, 0.5), 1.5);
  Plate(cr, 26, 142, 98, 36, 5, Lighter(Palette::Pine, 0.1), Darker(Palette::Pine, 0.2),
        Darker(Palette::Pine, 0.5), 1.5);
  Plate(cr, 38, 148, 74, 24, 3, Lighter(Palette::Ochre, 0.55), Lighter(Palette::Ochre, 0.3),
        Darker(Palette::Ochre, 0.4), 1);
  c.TextCentered("1.", 75, 166, 15, Palette::Slate, true);
}
}  // namespace

// The shadow goes first so cup and base cover it: radius 62 scaled by 0.16 gives a 124 x 20
// ellipse at y 182.
REGISTER_PAINTER(Trophy) {
  Canvas c(kTrophyW, kTrophyH);
  c.Fill(Palette::White, 0.0);
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, 75, 182);
  cairo_scale(cr, 1, 0.16);
  cairo_arc(cr, 0, 0, 62, 0, 2 * M_PI);
  cairo_restore(cr);
  SetSource(cr, Palette::Slate, 0.3);
  cairo_fill(cr);
  TrophyCup(cr);
  TrophyBase(c);
  c.SavePng(ctx.outDir + "/images/pokal.png");
}
