/*
 * Shared scenery painters for outdoor pictures: a gradient sky with clouds, layered hills, ground,
 * trees, town houses and rows of them, a town hall, a lookout tower and a fountain. Each random
 * element builds its own Random from a mix of the caller's seed, so a picture depends only on its
 * arguments and not on call order. DrawHouseRow places a run of DrawTownHouse calls. DrawRathaus
 * and DrawLookoutTower draw in a unit space scaled by height / 100, between cairo_save and
 * cairo_restore. kSkyTop is also used to tint the hills toward the sky.
 */
#include "city/PaintCityScenery.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "kit/Gradient.h"

namespace {
const Rgb kSkyTop = Mix(Palette::River, Palette::White, 0.35);
const Rgb kSkyLow = Mix(Palette::Cream, Palette::River, 0.12);

// Four circles lie along x, 0.45 of size apart. The middle two are larger (radius 0.42 vs 0.3) and
// raised by 0.12 of size; for size 40 the offsets are -27, -9, 9 and 27. cairo_new_sub_path keeps
// the arcs from being joined, and a single fill paints the group at 0.75 alpha.
void Cloud(cairo_t* cr, double x, double y, double size) {
  SetSource(cr, Palette::White, 0.75);
  for (int i = 0; i < 4; ++i) {
    double dx = (i - 1.5) * size * 0.45, r = size * (i == 1 || i == 2 ? 0.42 : 0.3);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + dx, y - (i == 1 || i == 2 ? size * 0.12 : 0), r, 0, 2 * M_PI);
  }
  cairo_fill(cr);
}
}  // namespace

// The gradient is vertical only, because both of its ends sit at x = 0. There is one cloud per 260
// px of width, with at least one. Each cloud sits in its own equal slot, jittered between 20% and
// 80% of the slot, so clouds never share a slot; w = 540 gives two slots of 270 px.
void PaintSky(cairo_t* cr, double x, double y, double w, double h, uint32_t seed) {
  cairo_rectangle(cr, x, y, w, h);
  LinearGradient(cr, 0, y, 0, y + h, {{0, kSkyTop}, {1, kSkyLow}});
  cairo_fill(cr);
  Random rnd(seed * 7919 + 13);
  int clouds = std::max(1, static_cast<int>(w / 260));
  for (int i = 0; i < clouds; ++i) {
    double cx = x + (i + rnd.Uniform(0.2, 0.8)) * w / clouds;
    // Cloud size is the smaller of 0.22 h and 60, scaled by 0.7 to 1.2.
    Cloud(cr, cx, y + h * rnd.Uniform(0.15, 0.45), std::min(h * 0.22, 60.0) * rnd.Uniform(0.7, 1.2));
  }
}

// Two ridges are drawn back to front. The back one uses the full height and is mixed 62% toward
// the sky; the front one uses 60% of the height and is darker. One Random serves both layers, so
// the front ridge continues the sequence.
void PaintHills(cairo_t* cr, double x, double y, double w, double height, uint32_t seed) {
  Random rnd(seed * 104729 + 7);
  for (int layer = 0; layer < 2; ++layer) {
    Rgb c = layer == 0 ? Mix(Palette::Pine, kSkyTop, 0.62) : Mix(Palette::Pine, kSkyTop, 0.4);
    double top = height * (layer == 0 ? 1.0 : 0.6);
    cairo_move_to(cr, x, y);
    // The step is w / 8 with a floor of 40. A ridge point is placed every half step, at 45% to
    // 100% of the layer height, and the shape runs one step past x + w; w = 540 gives points every
    // 33.75 px.
    double step = std::max(40.0, w / 8);
    for (double px = x; px <= x + w + step; px += step / 2)
      cairo_line_to(cr, px, y - top * rnd.Uniform(0.45, 1.0));
    cairo_line_to(cr, x + w + step, y);
    cairo_close_path(cr);
    SetSource(cr, c);
    cairo_fill(cr);
  }
}

void PaintGround(cairo_t* cr, double x, double y, double w, double h) {
  Rgb top = Mix(Palette::Pine, Palette::Ochre, 0.35), low = Mix(Palette::Pine, Palette::Cream, 0.2);
  cairo_rectangle(cr, x, y, w, h);
  LinearGradient(cr, 0, y, 0, y + h, {{0, top}, {1, low}});
  cairo_fill(cr);
}

void DrawGroundShadow(cairo_t* cr, double cx, double y, double rx) {
  // The ellipse is flattened to 0.16 of its width and filled in translucent slate.
  EllipsePath(cr, cx, y, rx, rx * 0.16);
  SetSource(cr, Palette::Slate, 0.22);
  cairo_fill(cr);
}

// The trunk is 10% of height wide and 42% tall, centred on x. Three crown circles are built from
// crown = 0.36 h, with the middle one higher and larger. For height 100, that circle has radius
// 29.5 and is centred 73 px above the base, so its top lies about 102.5 px up. A smaller
// translucent light circle at the upper left adds a highlight.
void DrawTree(cairo_t* cr, double x, double baseY, double height, uint32_t seed) {
  Random rnd(seed * 31 + 5);
  double crown = height * 0.36;
  FillRect(cr, x - height * 0.05, baseY - height * 0.42, height * 0.1, height * 0.42,
           Mix(Palette::Terracotta, Palette::Slate, 0.55));
  Rgb leaf = Mix(Palette::Pine, Palette::Ochre, rnd.Uniform(0.0, 0.25));
  double cy = baseY - height + crown;
  for (int i = 0; i < 3; ++i) {
    double dx = (i - 1) * crown * 0.55, dy = (i == 1 ? -crown * 0.25 : crown * 0.15);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + dx, cy + dy, crown * (i == 1 ? 0.82 : 0.66), 0, 2 * M_PI);
  }
  FillOutlined(cr, leaf, Darker(leaf, 0.35), std::max(0.8, height / 40));
  cairo_new_sub_path(cr);
  cairo_arc(cr, x - crown * 0.3, cy - crown * 0.35, crown * 0.3, 0, 2 * M_PI);
  SetSource(cr, Lighter(leaf, 0.25), 0.7);
  cairo_fill(cr);
}

void DrawTownHouse(cairo_t* cr, double x, double baseY, double w, double h, uint32_t seed) {
  // The seed is scrambled by multiplying in 32-bit unsigned arithmetic, which wraps. The draws
  // come in a fixed order (wall, roof, gable, then windows), so any change to that order changes
  // every house. The roof shade is drawn only for tiled roofs.
  Random rnd(seed * 2654435761u + 1);
  static const Rgb walls[] = {Palette::Cream, Mix(Palette::Cream, Palette::Ochre, 0.35),
                              Mix(Palette::Cream, Palette::Terracotta, 0.2),
                              Mix(Palette::Cream, Palette::River, 0.25),
                              Mix(Palette::Cream, Palette::Pine, 0.18)};
  // The indexing shows that Below(5) returns an index from 0 to 4. Slate roofs come up on one draw
  // in four, and gables on two in three.
  Rgb wall = walls[rnd.Below(5)];
  Rgb roof = rnd.Below(4) == 0 ? Mix(Palette::Slate, Palette::River, 0.25)
                               : Darker(Palette::Terracotta, rnd.Uniform(0.0, 0.2));
  double lw = std::max(0.8, w / 60);
  bool gable = rnd.Below(3) != 0;
  // A gable rises 0.55 w. The other roof is a hipped shape 0.3 h tall whose ridge spans the middle
  // 70%. Both start lw past the wall edges so they cover its outline.
  double rise = gable ? w * 0.55 : h * 0.3;
  cairo_rectangle(cr, x, baseY - h, w, h);
  FillOutlined(cr, wall, Darker(wall, 0.45), lw);
  if (gable) {
    cairo_move_to(cr, x - lw, baseY - h);
    cairo_line_to(cr, x + w / 2, baseY - h - rise);
    cairo_line_to(cr, x + w + lw, baseY - h);
  } else {
    cairo_move_to(cr, x - lw, baseY - h);
    cairo_line_to(cr, x + w * 0.15, baseY - h - rise);
    cairo_line_to(cr, x + w * 0.85, baseY - h - rise);
    cairo_line_to(cr, x + w + lw, baseY - h);
  }
  cairo_close_path(cr);
  SetSource(cr, roof);
  cairo_fill_preserve(cr);
  SetSource(cr, Darker(roof, 0.4));
  cairo_stroke(cr);
  // Windows in a regular grid: two or three columns, a door on the ground floor.
  int cols = w > h * 0.8 ? 3 : 2;
  int rows = std::max(1, static_cast<int>(h / (w * 0.45)));
  double ww = w / (cols * 2.2), wh = ww * 1.4;
  Rgb glass = Mix(Palette::Slate, Palette::River, 0.35);
  for (int r = 0; r < rows; ++r) {
    for (int col = 0; col < cols; ++col) {
      double cx = x + w * (col + 0.5) / cols, top = baseY - h + h * (r + 0.25) / (rows + 0.6);
      // The middle column of the bottom row is left empty for the door. One window in six is lit
      // ochre.
      if (r == rows - 1 && col == cols / 2) continue;
      FillRect(cr, cx - ww / 2, top, ww, wh,
               rnd.Below(6) == 0 ? Lighter(Palette::Ochre, 0.3) : glass);
    }
  }
  double dw = ww * 1.1;
  FillRect(cr, x + w / 2 - dw / 2, baseY - wh * 1.3, dw, wh * 1.3,
           Darker(Palette::Terracotta, 0.5));
  if (gable) {
    cairo_new_sub_path(cr);
    // Only gabled houses get a round attic window, placed 40% of the way up the gable.
    cairo_arc(cr, x + w / 2, baseY - h - rise * 0.4, ww * 0.4, 0, 2 * M_PI);
    SetSource(cr, glass);
    cairo_fill(cr);
  }
}

// Houses are added left to right until the next would start at or past x1, so the last one can
// reach beyond x1. Gaps run from -1 to 3 times scale, so neighbours may overlap. House i is
// painted with seed * 97 + i.
void DrawHouseRow(cairo_t* cr, double x0, double x1, double baseY, double scale, uint32_t seed) {
  Random rnd(seed);
  double x = x0;
  int i = 0;
  while (x < x1) {
    double w = scale * rnd.Uniform(28, 46), h = scale * rnd.Uniform(34, 62);
    DrawTownHouse(cr, x, baseY, w, h, seed * 97 + i++);
    x += w + scale * rnd.Uniform(-1, 3);
  }
}

namespace {
// The first point starts the path and the rest extend it. The closed shape is filled and outlined
// with its fill darkened by 0.45.
void PolyFill(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts, Rgb fill, double lw) {
  bool first = true;
  for (auto& p : pts) {
    if (first) cairo_move_to(cr, p.first, p.second);
    else cairo_line_to(cr, p.first, p.second);
    first = false;
  }
  cairo_close_path(cr);
  FillOutlined(cr, fill, Darker(fill, 0.45), lw);
}
}  // namespace

// The line width is divided by s so strokes come out 0.6 to 1.6 px after scaling. For height 210,
// s = 2.1 and lw is about 0.76 units, which gives 1.6 px. cairo_save and cairo_restore return the
// caller's transform afterwards.
void DrawRathaus(cairo_t* cr, double x, double baseY, double height) {
  // Unit space: ground at 0, top at -100, 120 wide.
  double s = height / 100.0, lw = std::clamp(height / 90.0, 0.6, 1.6) / s;
  Rgb wall = Mix(Palette::Cream, Palette::White, 0.3), roof = Darker(Palette::Terracotta, 0.05);
  Rgb glass = Mix(Palette::Slate, Palette::River, 0.35);
  cairo_save(cr);
  cairo_translate(cr, x, baseY);
  cairo_scale(cr, s, s);
  // The darker receding right side is drawn first, then the front and the roof.
  PolyFill(cr, {{50, 0}, {61, -7}, {61, -47}, {50, -40}}, Darker(wall, 0.2), lw);
  PolyFill(cr, {{-55, 0}, {50, 0}, {50, -40}, {-55, -40}}, wall, lw);
  PolyFill(cr, {{-57, -40}, {52, -40}, {58, -56}, {-51, -56}}, roof, lw);
  // Arches stand every 14.5 units from -45 to 42, which is seven arches, each with a window above
  // it.
  for (double ax = -45; ax <= 42; ax += 14.5) {
    cairo_move_to(cr, ax - 5, 0);
    cairo_line_to(cr, ax - 5, -9);
    cairo_arc(cr, ax, -9, 5, M_PI, 2 * M_PI);
    cairo_line_to(cr, ax + 5, 0);
    cairo_close_path(cr);
    SetSource(cr, Darker(Palette::Slate, 0.1));
    cairo_fill(cr);
    FillRect(cr, ax - 3.5, -33, 7, 11, glass);
  }
  // Clock tower with a terracotta pyramid cap and a golden cone on top.
  PolyFill(cr, {{-8, -40}, {8, -40}, {8, -80}, {-8, -80}}, wall, lw);
  PolyFill(cr, {{8, -40}, {13, -43}, {13, -83}, {8, -80}}, Darker(wall, 0.2), lw);
  cairo_new_sub_path(cr);
  // The clock face sits on the tower front, with two short hands from its centre.
  cairo_arc(cr, 0, -66, 5.5, 0, 2 * M_PI);
  FillOutlined(cr, Palette::White, Palette::Slate, lw);
  cairo_move_to(cr, 0, -66);
  cairo_line_to(cr, 0, -70);
  cairo_move_to(cr, 0, -66);
  cairo_line_to(cr, 3, -65);
  cairo_stroke(cr);
  // The cap's darker side face and the golden cone are drawn after the cap, so they lie on top of
  // it.
  PolyFill(cr, {{-10, -80}, {10, -80}, {2.5, -96}}, roof, lw);
  PolyFill(cr, {{10, -80}, {14, -83}, {2.5, -96}}, Darker(roof, 0.25), lw);
  PolyFill(cr, {{0.5, -95}, {4.5, -95}, {2.5, -101}}, Palette::Ochre, lw);
  cairo_restore(cr);
}

// Same unit space as the town hall, but the line width is clamped from height / 80.
void DrawLookoutTower(cairo_t* cr, double x, double baseY, double height) {
  double s = height / 100.0, lw = std::clamp(height / 80.0, 0.6, 1.6) / s;
  Rgb timber = Mix(Palette::Terracotta, Palette::Slate, 0.45);
  cairo_save(cr);
  cairo_translate(cr, x, baseY);
  cairo_scale(cr, s, s);
  SetSource(cr, timber);
  cairo_set_line_width(cr, lw * 2.2);
  cairo_move_to(cr, -14, 0);
  cairo_line_to(cr, -6, -72);
  cairo_move_to(cr, 14, 0);
  cairo_line_to(cr, 6, -72);
  // Bays are 16 units tall, starting at y = -6; there are four. Each bay gets an X whose end
  // points follow the legs' taper, w = 14 - 8 · depth / 72. At y = -6 that is 13.3, and at -22 it
  // is 11.6.
  for (double y = -6; y > -70; y -= 16) {  // cross braces
    double w0 = 14 - 8 * (-y) / 72, w1 = 14 - 8 * (-(y - 16)) / 72;
    cairo_move_to(cr, -w0, y);
    cairo_line_to(cr, w1, y - 16);
    cairo_move_to(cr, w0, y);
    cairo_line_to(cr, -w1, y - 16);
  }
  cairo_stroke(cr);
  // The platform deck spans -72 to -76, with railing posts rising to -86 under the roof.
  PolyFill(cr, {{-11, -72}, {11, -72}, {11, -76}, {-11, -76}}, timber, lw);
  SetSource(cr, timber);
  cairo_set_line_width(cr, lw * 1.4);
  for (double px : {-9.0, 9.0}) {
    cairo_move_to(cr, px, -76);
    cairo_line_to(cr, px, -86);
  }
  cairo_stroke(cr);
  PolyFill(cr, {{-14, -86}, {14, -86}, {0, -100}}, Palette::Terracotta, lw);
  // The finial is stroked at the railing width still set on cr.
  cairo_move_to(cr, 0, -100);
  cairo_line_to(cr, 0, -104);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Every size comes from the shape. The column stands on the basin centre and rises columnH. It is
// outlined at basinLine width only if columnOutlined is set. The cone floats coneLift above the
// column top.
void DrawFountain(cairo_t* cr, double x, double y, const FountainShape& s) {
  EllipsePath(cr, x, y, s.basinRx, s.basinRy);
  FillOutlined(cr, Mix(Palette::River, Palette::White, 0.3), Palette::Slate, s.basinLine);
  cairo_rectangle(cr, x - s.columnW / 2, y - s.columnH, s.columnW, s.columnH);
  const Rgb stone = Mix(Palette::Cream, Palette::Slate, s.stoneTint);
  if (s.columnOutlined) {
    FillOutlined(cr, stone, Palette::Slate, s.basinLine);
  } else {
    SetSource(cr, stone);
    cairo_fill(cr);
  }
  EllipsePath(cr, x, y - s.columnH - s.coneLift, s.coneRx, s.coneRy);
  FillOutlined(cr, Palette::Ochre, Darker(Palette::Ochre, s.coneShade), s.coneLine);
}
