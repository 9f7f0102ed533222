// The jump'n'run's far backdrop: sky, sun, clouds and the hills around
// Dererozi. It never scrolls; the level picture's transparent sky shows it.
// The game's layout is the window's top-left 800 x 600; the picture is drawn for
// a 1024 x 768 window, the hills and woods running on to its right and bottom
// edges, so the small window sees the same picture as before, cut at 800 x 600.
#include <cmath>

#include "kit/AssetRegistry.h"
#include "kit/Canvas.h"
#include "jump/PaintJumpArt.h"
#include "kit/DataFiles.h"
#include "kit/Gradient.h"

namespace {
constexpr int kWidth = 1024, kHeight = 768;

void Sky(Canvas& c) {
  cairo_t* cr = c.cr();
  Rgb top = Mix(Palette::River, Palette::White, 0.25);
  Rgb mid = Mix(Palette::River, Palette::White, 0.62);
  Rgb low = Mix(Palette::Cream, Palette::Ochre, 0.18);
  LinearGradient(cr, 0, 0, 0, 600, {{0, top}, {0.55, mid}, {0.85, low}});
  cairo_paint(cr);
  // Sun with a soft halo.
  RadialGradient(cr, 640, 120, 10, 640, 120, 150,
                 {{0, Rgb{1, 0.97, 0.85}, 0.9}, {1, Rgb{1, 0.97, 0.85}, 0.0}});
  cairo_paint(cr);
  cairo_arc(cr, 640, 120, 38, 0, 2 * M_PI);
  SetSource(cr, Mix(Palette::Ochre, Rgb{1.0, 0.93, 0.6}, 0.7));
  cairo_fill(cr);
}

void Cloud(cairo_t* cr, double x, double y, double s) {
  struct Puff {
    double dx, dy, r;
  };
  const Puff puffs[] = {{0, 0, 22}, {26, -12, 26}, {56, -4, 22}, {78, 6, 16}, {-22, 7, 15}};
  cairo_new_path(cr);
  for (const Puff& p : puffs) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + p.dx * s, y + p.dy * s, p.r * s, 0, 2 * M_PI);
  }
  double left = x - 37 * s, right = x + 94 * s, top = y + 4 * s, bottom = y + 22 * s, r = 9 * s;
  cairo_new_sub_path(cr);
  cairo_arc(cr, right - r, bottom - r, r, 0, M_PI / 2);
  cairo_arc(cr, left + r, bottom - r, r, M_PI / 2, M_PI);
  cairo_line_to(cr, left, top);
  cairo_line_to(cr, right, top);
  cairo_close_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  Rgb shade = Mix(Palette::River, Palette::White, 0.72);
  LinearGradient(cr, 0, y - 38 * s, 0, bottom, {{0.55, Rgb{1, 1, 1}, 0.95}, {1, shade, 0.95}});
  cairo_fill(cr);
}

// One range of rolling hills: a smooth ridge through seeded control heights.
void Hills(cairo_t* cr, uint32_t seed, double base, double amp, Rgb colour) {
  Random rnd(seed);
  cairo_move_to(cr, 0, kHeight);
  double prevX = -100, prevY = base - amp * rnd.Unit();
  cairo_line_to(cr, prevX, prevY);
  for (double x = 60; x <= kWidth + 160; x += 160) {
    double y = base - amp * rnd.Unit();
    double mx = (prevX + x) / 2;
    cairo_curve_to(cr, mx, prevY, mx, y, x, y);
    prevX = x;
    prevY = y;
  }
  cairo_line_to(cr, kWidth + 160, kHeight);
  cairo_close_path(cr);
  SetSource(cr, colour);
  cairo_fill(cr);
}

// A forest edge: overlapping crowns along a wavy line, solid below it.
void Trees(cairo_t* cr, uint32_t seed, double base, double amp, Rgb colour) {
  Random rnd(seed);
  cairo_new_path(cr);
  for (double x = -10; x < kWidth + 20;) {
    double r = rnd.Range(7, 13);
    double y = base + amp * (0.5 + 0.5 * std::sin(x / 97.0 + seed)) + rnd.Range(-4, 4);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, x - r, y, 2 * r, kHeight - y);
    x += r * rnd.Range(0.9, 1.4);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  SetSource(cr, colour);
  cairo_fill(cr);
}
}  // namespace

REGISTER_PAINTER(JumpBackdrop) {
  LevelFile level = ReadLevelFile(ctx.dataDir);
  Canvas c(kWidth, kHeight);
  Sky(c);
  cairo_t* cr = c.cr();
  Cloud(cr, 110, 110, 1.0);
  Cloud(cr, 420, 70, 0.7);
  Cloud(cr, 300, 210, 0.55);
  Cloud(cr, 700, 250, 0.8);
  Cloud(cr, 920, 140, 0.65);  // seen in the large window only
  Rgb haze = Mix(Palette::River, Palette::Cream, 0.55);
  Hills(cr, 11, 380, 70, Mix(haze, Palette::Pine, 0.18));
  Hills(cr, 23, 430, 60, Mix(haze, Palette::Pine, 0.38));
  Trees(cr, 5, 440, 30, Mix(haze, Palette::Pine, 0.5));
  Hills(cr, 37, 480, 45, Mix(Palette::Cream, Palette::Pine, 0.55));
  Trees(cr, 9, 490, 30, Mix(Palette::Cream, Palette::Pine, 0.68));
  c.SaveJpeg(ctx.outDir + "/data/" + level.backdropImage, 92);
}
