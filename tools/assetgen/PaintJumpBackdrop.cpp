// The jump'n'run's far backdrop: sky, sun, clouds and the hills around
// Dererozi. It never scrolls; the level picture's transparent sky shows it.
#include <cmath>

#include "AssetRegistry.h"
#include "Canvas.h"
#include "PaintJumpArt.h"
#include "PaintLevelFile.h"

namespace {
void Sky(Canvas& c) {
  cairo_t* cr = c.cr();
  // A vertical gradient over the full 600 px height; below the 0.85 stop the last colour carries
  // on to the bottom.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 600);
  Rgb top = Mix(Palette::River, Palette::White, 0.25);
  Rgb mid = Mix(Palette::River, Palette::White, 0.62);
  Rgb low = Mix(Palette::Cream, Palette::Ochre, 0.18);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 0.55, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(g, 0.85, low.r, low.g, low.b);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // Sun with a soft halo.
  cairo_pattern_t* halo = cairo_pattern_create_radial(640, 120, 10, 640, 120, 150);
  cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.97, 0.85, 0.9);
  cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.97, 0.85, 0.0);
  cairo_set_source(cr, halo);
  cairo_paint(cr);
  cairo_pattern_destroy(halo);
  cairo_arc(cr, 640, 120, 38, 0, 2 * M_PI);
  JumpArt::Source(cr, Lighter(Palette::Ochre, 0.55));
  cairo_fill(cr);
}

void Cloud(cairo_t* cr, double x, double y, double s) {
  struct Puff {
    double dx, dy, r;
  };
  const Puff puffs[] = {{0, 0, 22}, {26, -12, 26}, {56, -4, 22}, {78, 4, 16}, {-22, 6, 15}};
  // Every puff's offset and radius is scaled by s, and all the puffs go into one path that is
  // filled once.
  for (const Puff& p : puffs) cairo_arc(cr, x + p.dx * s, y + p.dy * s, p.r * s, 0, 2 * M_PI);
  JumpArt::Source(cr, Palette::White, 0.92);
  cairo_fill(cr);
  // A flat band under the puffs evens out the cloud's bottom; a darker strip is then laid over its
  // lower 6 * s.
  cairo_rectangle(cr, x - 36 * s, y + 6 * s, 130 * s, 16 * s);
  JumpArt::Source(cr, Palette::White, 0.92);
  cairo_fill(cr);
  // Shaded underside.
  cairo_rectangle(cr, x - 36 * s, y + 16 * s, 130 * s, 6 * s);
  JumpArt::Source(cr, Mix(Palette::River, Palette::White, 0.75), 0.6);
  cairo_fill(cr);
}

// One range of rolling hills: a smooth ridge through seeded control heights.
void Hills(cairo_t* cr, uint32_t seed, double base, double amp, Rgb colour) {
  JumpArt::Random rnd(seed);
  cairo_move_to(cr, 0, 600);
  // The ridge starts at x -100, left of the canvas. Its points then fall at x 60, 220 and so on up
  // to 860, and the path closes down to (960, 600).
  double prevX = -100, prevY = base - amp * rnd.Unit();
  cairo_line_to(cr, prevX, prevY);
  for (double x = 60; x <= 960; x += 160) {
    double y = base - amp * rnd.Unit();
    double mx = (prevX + x) / 2;
    // Both control points sit at the midpoint's x, keeping the tangent flat at each point, so the
    // ridge rolls smoothly between heights.
    cairo_curve_to(cr, mx, prevY, mx, y, x, y);
    prevX = x;
    prevY = y;
  }
  cairo_line_to(cr, 960, 600);
  cairo_close_path(cr);
  JumpArt::Source(cr, colour);
  cairo_fill(cr);
}

void Trees(cairo_t* cr, uint32_t seed, double base, double amp, Rgb colour) {
  JumpArt::Random rnd(seed);
  // Each tree is a round crown over a rectangle whose height 600 - y + r carries it down to the
  // canvas bottom. All the trees share one path and colour.
  for (double x = 10; x < 800; x += rnd.Range(14, 40)) {
    double y = base + amp * rnd.Unit();
    double r = rnd.Range(6, 11);
    cairo_arc(cr, x, y - r, r, 0, 2 * M_PI);
    cairo_rectangle(cr, x - r, y - r, 2 * r, 600 - y + r);
  }
  JumpArt::Source(cr, colour);
  cairo_fill(cr);
}
}  // namespace

REGISTER_PAINTER(JumpBackdrop) {
  // The level file is read here only for the backdrop's file name, so the output lands where the
  // level looks for it.
  LevelFile level = ReadLevelFile(ctx.dataDir);
  Canvas c(800, 600);
  Sky(c);
  cairo_t* cr = c.cr();
  Cloud(cr, 110, 110, 1.0);
  Cloud(cr, 420, 70, 0.7);
  Cloud(cr, 300, 210, 0.55);
  Cloud(cr, 700, 250, 0.8);
  Rgb haze = Mix(Palette::River, Palette::Cream, 0.55);
  // Ranges are drawn back to front, each one lower (a larger base) and mixed further toward pine
  // than the one before. Their fixed seeds give the same shapes on every run.
  Hills(cr, 11, 380, 70, Mix(haze, Palette::Pine, 0.18));
  Hills(cr, 23, 430, 60, Mix(haze, Palette::Pine, 0.38));
  Trees(cr, 5, 440, 30, Mix(haze, Palette::Pine, 0.5));
  Hills(cr, 37, 480, 45, Mix(Palette::Cream, Palette::Pine, 0.55));
  Trees(cr, 9, 490, 30, Mix(Palette::Cream, Palette::Pine, 0.68));
  c.SaveJpeg(ctx.outDir + "/data/" + level.backdropImage, 92);
}
