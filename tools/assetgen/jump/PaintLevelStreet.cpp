// The ground of the level and its big set pieces: cobbles, the bridge, the
// town gate, the finish arch, bunting and name plates.
#include <algorithm>
#include <cmath>

#include "jump/PaintLevelScenery.h"

#include "kit/Gradient.h"

namespace LevelArt {
namespace {

// The base stone colour shared by cobbles, kerb, balustrade and bridge.
const Rgb kStone = Mix(Palette::Cream, Palette::Slate, 0.22);

// Cobble rows grow towards the viewer; each stone's shade comes from its place.
void Cobbles(cairo_t* cr, double x0, double x1, double top, double bottom) {
  // The save and restore bound the clip to this strip, while clip_preserve keeps the rectangle for
  // the mortar fill that the stones are laid on.
  cairo_save(cr);
  cairo_rectangle(cr, x0, top, x1 - x0, bottom - top);
  cairo_clip_preserve(cr);
  SetSource(cr, Mix(kStone, Palette::Slate, 0.35));
  cairo_fill(cr);
  // Rows start 7 high and grow 2.5 each, and stones are 1.7 times their row height wide: rows of
  // 7, 9.5 and 12 have stones 11.9, 16.15 and 20.4 wide.
  double y = top + 1, h = 7;
  for (int row = 0; y < bottom; ++row) {
    double w = h * 1.7;
    // Seeded from the row and x0 rather than from a shared generator, so two calls with the same
    // x0 lay identical stones row for row, whatever was drawn in between.
    Random rnd(static_cast<uint32_t>(row * 7919 + static_cast<int>(x0)));
    // Odd rows start half a stone to the left, so the joints are staggered.
    for (double x = x0 - (row % 2) * w / 2; x < x1; x += w) {
      double shade = rnd.Range(-0.08, 0.1);
      Rgb c = shade < 0 ? Darker(kStone, -shade) : Lighter(kStone, shade);
      // Each stone is inset 1 on each side for a mortar gap and clamped to [x0, x1]. Slivers under
      // 2 wide are skipped, after their shade has been drawn, so the sequence of draws stays the
      // same.
      double l = std::max(x + 1, x0), r = std::min(x + w - 1, x1);
      if (r - l < 2) continue;
      cairo_new_path(cr);
      // The radius is at most 3, or half the width for narrow clipped stones, so the corner arcs
      // never cross.
      double rad = std::min(3.0, (r - l) / 2);
      // Four quarter arcs, clockwise from the top-right, trace a rounded stone from y to y+h-1,
      // leaving 1 of mortar between rows.
      cairo_arc(cr, r - rad, y + rad, rad, -M_PI / 2, 0);
      cairo_arc(cr, r - rad, y + h - 1 - rad, rad, 0, M_PI / 2);
      cairo_arc(cr, l + rad, y + h - 1 - rad, rad, M_PI / 2, M_PI);
      cairo_arc(cr, l + rad, y + rad, rad, M_PI, 1.5 * M_PI);
      cairo_close_path(cr);
      SetSource(cr, c);
      cairo_fill(cr);
    }
    y += h;
    h += 2.5;
  }
  cairo_restore(cr);
}

// A 6-high kerb band on kStreetTop with a dark line along each edge. The .5 offsets centre the
// 1-wide lines on pixel rows, so they stay crisp.
void Kerb(cairo_t* cr, double x0, double x1) {
  FillRect(cr, x0, kStreetTop, x1 - x0, 6, Lighter(kStone, 0.35));
  cairo_move_to(cr, x0, kStreetTop + 0.5);
  cairo_line_to(cr, x1, kStreetTop + 0.5);
  cairo_move_to(cr, x0, kStreetTop + 6.5);
  cairo_line_to(cr, x1, kStreetTop + 6.5);
  SetSource(cr, Darker(kStone, 0.35));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

// Short white dashes in rows 7 apart; each row starts at a random offset of up to 30, with steps
// of 40 to 80 between dashes. All of them are stroked once at the end, and the fixed seed gives
// the same water on every run.
void Ripples(cairo_t* cr, double x0, double x1, double y0, double y1, uint32_t seed) {
  Random rnd(seed);
  for (double y = y0 + 6; y < y1 - 2; y += 7) {
    for (double x = x0 + rnd.Range(0, 30); x < x1 - 20; x += rnd.Range(40, 80)) {
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + rnd.Range(10, 24), y);
    }
  }
  SetSource(cr, Palette::White, 0.45);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}
}  // namespace

void Walkway(cairo_t* cr, double x0, double x1) {
  // The cobbles start 6 below kStreetTop, under the kerb, and run to the picture's bottom edge;
  // the kerb is drawn after them.
  Cobbles(cr, x0, x1, kStreetTop + 6, kHeight);
  Kerb(cr, x0, x1);
}

// Painted back to front: the water with its ripples and far bank, then the balustrade, then the
// deck and its arches, then the roadway and kerb over the deck's upper part.
void RiverCrossing(cairo_t* cr, double x0, double x1) {
  const Rgb water = Palette::River;
  // The river behind the bridge, between its far bank and the bridge.
  cairo_rectangle(cr, x0, 468, x1 - x0, kStreetTop - 468);
  Rgb far = Lighter(water, 0.35);
  // The gradient runs vertically from 468 down to kStreetTop: paler water far away, deepening to
  // the river colour at the bridge.
  LinearGradient(cr, 0, 468, 0, kStreetTop, {{0, far}, {1, water}});
  cairo_fill(cr);
  Ripples(cr, x0, x1, 470, kStreetTop, 77);
  // The far bank strip covers the top edge of the water.
  FillRect(cr, x0, 462, x1 - x0, 8, Mix(Palette::Pine, Palette::Cream, 0.3));
  // Back balustrade.
  const double railTop = kStreetTop - 34;
  // Balusters every 13 units, each a bulge between two mirrored curves, rising from the street to
  // 4 below the rail top.
  for (double x = x0 + 6; x < x1 - 4; x += 13) {
    cairo_move_to(cr, x, kStreetTop);
    cairo_curve_to(cr, x - 4, kStreetTop - 12, x - 4, railTop + 10, x, railTop + 4);
    cairo_curve_to(cr, x + 4, railTop + 10, x + 4, kStreetTop - 12, x, kStreetTop);
    cairo_close_path(cr);
    SetSource(cr, kStone);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, x0, railTop, x1 - x0, 6);
  FillOutlined(cr, Lighter(kStone, 0.3), Darker(kStone, 0.4), 1.2);
  // Deck, then the arches below it with the water running through.
  const double deck = kStreetTop + 18;
  FillRect(cr, x0, deck, x1 - x0, kHeight - deck, Darker(kStone, 0.08));
  // One arch per 130 units of width, with at least 1: a 400-wide bridge gets 3 arches, each with a
  // span of 133.3 and a radius of 53.3.
  int arches = std::max(1, static_cast<int>((x1 - x0) / 130));
  double span = (x1 - x0) / arches;
  for (int i = 0; i < arches; ++i) {
    double cx = x0 + (i + 0.5) * span, r = span * 0.4;
    // Each opening rises from the picture bottom to deck + 10 + 0.35·r and is closed by a curve
    // with its control points at deck + 6.
    cairo_move_to(cr, cx - r, kHeight);
    cairo_line_to(cr, cx - r, deck + 10 + r * 0.35);
    cairo_curve_to(cr, cx - r, deck + 6, cx + r, deck + 6, cx + r, deck + 10 + r * 0.35);
    cairo_line_to(cr, cx + r, kHeight);
    cairo_close_path(cr);
    FillOutlined(cr, Darker(water, 0.35), Darker(kStone, 0.45), 2.0);
    FillRect(cr, cx - r + 1, kHeight - 12, 2 * r - 2, 12, water);
  }
  // These cobbles stop at the deck line, so the arches below stay visible. With the same x0 as a
  // Walkway call, the stones match it.
  Cobbles(cr, x0, x1, kStreetTop + 6, deck);
  Kerb(cr, x0, x1);
  // A lighter band along the deck's front edge.
  cairo_rectangle(cr, x0, deck, x1 - x0, 4);
  FillOutlined(cr, Lighter(kStone, 0.25), Darker(kStone, 0.45), 1.0);
}

// A 120-wide tower, 250 tall, with stone courses every 18. It carries a helm roof rising 110 with
// a rod and ball on top, a clock, an arched passage 68 wide reaching kStreetTop - 114, and two
// slit windows.
void TownGate(cairo_t* cr, double cx) {
  const Rgb wall = Mix(Palette::Cream, Palette::Ochre, 0.35);
  const double w = 120, top = kStreetTop - 250;
  cairo_rectangle(cr, cx - w / 2, top, w, kStreetTop - top);
  FillOutlined(cr, wall, Darker(wall, 0.45), 2.0);
  // Stone courses.
  for (double y = top + 18; y < kStreetTop; y += 18) {
    cairo_move_to(cr, cx - w / 2, y);
    cairo_line_to(cr, cx + w / 2, y);
  }
  SetSource(cr, Darker(wall, 0.15));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // Helm roof.
  PolygonPath(cr, {{cx - w / 2 - 8, top}, {cx, top - 110}, {cx + w / 2 + 8, top}});
  FillOutlined(cr, Palette::Terracotta, Darker(Palette::Terracotta, 0.45), 2.0);
  cairo_move_to(cr, cx, top - 110);
  cairo_line_to(cr, cx, top - 132);
  SetSource(cr, Palette::Slate);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  cairo_arc(cr, cx, top - 134, 4, 0, 2 * M_PI);
  SetSource(cr, Palette::Ochre);
  cairo_fill(cr);
  // Clock and passage.
  cairo_arc(cr, cx, top + 52, 22, 0, 2 * M_PI);
  FillOutlined(cr, Palette::Cream, Palette::Slate, 2.0);
  cairo_move_to(cr, cx, top + 52);
  // The hour hand points straight up 16; the minute hand points right and slightly down.
  cairo_line_to(cr, cx, top + 36);
  cairo_move_to(cr, cx, top + 52);
  cairo_line_to(cr, cx + 11, top + 56);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  cairo_move_to(cr, cx - 34, kStreetTop);
  cairo_line_to(cr, cx - 34, kStreetTop - 80);
  cairo_arc(cr, cx, kStreetTop - 80, 34, M_PI, 2 * M_PI);
  cairo_line_to(cr, cx + 34, kStreetTop);
  cairo_close_path(cr);
  FillOutlined(cr, Mix(Palette::Slate, Palette::Terracotta, 0.2), Darker(wall, 0.5), 3.0);
  for (double wx : {cx - 40, cx + 28}) {
    cairo_rectangle(cr, wx, top + 96, 12, 26);
    FillOutlined(cr, Palette::Slate, Darker(wall, 0.5), 1.5);
  }
}

// Two posts, 200 tall, whose outer edges are 192 apart, under a 230×48 banner whose top sits 14
// above the posts.
void FinishArch(Canvas& c, double cx) {
  cairo_t* cr = c.cr();
  const double top = kStreetTop - 200;
  for (double px : {cx - 96, cx + 84}) {
    cairo_rectangle(cr, px, top, 12, kStreetTop - top);
    FillOutlined(cr, Palette::Cream, Palette::Slate, 1.5);
    // Terracotta bands 12 tall every 24 stripe each post.
    for (double y = top + 12; y < kStreetTop - 6; y += 24) {
      FillRect(cr, px + 0.75, y, 10.5, 12, Palette::Terracotta);
    }
  }
  // Chequered banner with the word for the finish.
  const double bw = 230, bh = 48, bx = cx - bw / 2, by = top - 14;
  c.RoundedRect(bx, by, bw, bh, 6);
  FillOutlined(cr, Palette::Cream, Palette::Slate, 2.0);
  // A 3×3 block of 12-unit squares at each end of the banner. k runs over the nine cells, k % 3
  // giving the column and k / 3 the row, and the even k (0, 2, 4, 6, 8) fill the four corners and
  // the centre.
  for (double qx : {bx + 8, bx + bw - 44}) {
    for (int k = 0; k < 9; ++k) {
      if (k % 2) continue;
      cairo_rectangle(cr, qx + (k % 3) * 12, by + 6 + (k / 3) * 12, 12, 12);
    }
    SetSource(cr, Palette::Slate);
    cairo_fill(cr);
    // A frame around each 36×36 block.
    cairo_rectangle(cr, qx, by + 6, 36, 36);
    SetSource(cr, Palette::Slate);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
  c.TextCentered("Ziel", cx, by + 35, 28, Palette::Terracotta, true);
}

// The string is a cubic Bézier between the two points, with both control points a third of the way
// in and 26 lower, so it sags.
void Bunting(cairo_t* cr, double x0, double y0, double x1, double y1) {
  const double sag = 26;
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, x0 + (x1 - x0) / 3, y0 + sag, x1 - (x1 - x0) / 3, y1 + sag, x1, y1);
  SetSource(cr, Palette::Slate);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  const Rgb flags[] = {Palette::Terracotta, Palette::Ochre, Palette::Pine, Palette::River};
  // One interval per 22 units, with at least 2. Pennants hang only at interior points: a 100-wide
  // run gives n = 4 and pennants at t = 0.25, 0.5 and 0.75.
  int n = std::max(2, static_cast<int>((x1 - x0) / 22));
  for (int i = 1; i < n; ++i) {
    double t = static_cast<double>(i) / n, u = 1 - t;
    // This evaluates the same Bézier as the curve_to above in its Bernstein form, so the pennants
    // hang exactly on the string. The points are spaced evenly in t, not in length.
    double x = u * u * u * x0 + 3 * u * u * t * (x0 + (x1 - x0) / 3) +
               3 * u * t * t * (x1 - (x1 - x0) / 3) + t * t * t * x1;
    double y = u * u * u * y0 + 3 * u * u * t * (y0 + sag) + 3 * u * t * t * (y1 + sag) +
               t * t * t * y1;
    PolygonPath(cr, {{x - 7, y}, {x + 7, y}, {x, y + 16}});
    SetSource(cr, flags[i % 4]);
    cairo_fill(cr);
  }
}

// The post runs from 20 below y down to the street, so y must lie more than 20 above kStreetTop.
// The plate path is built twice: once for the white-edged fill, once for a thin dark outer line.
void NamePlate(Canvas& c, double cx, double y, const std::string& text) {
  cairo_t* cr = c.cr();
  double tw = c.TextWidth(text, 13, true);
  FillRect(cr, cx - 2, y + 20, 4, kStreetTop - y - 20, Palette::Slate);
  c.RoundedRect(cx - tw / 2 - 8, y, tw + 16, 24, 4);
  FillOutlined(cr, Palette::River, Palette::White, 2.0);
  c.RoundedRect(cx - tw / 2 - 8, y, tw + 16, 24, 4);
  SetSource(cr, Darker(Palette::River, 0.4));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // The baseline is 17 down in the 24-high plate.
  c.TextCentered(text, cx, y + 17, 13, Palette::White, true);
}

}  // namespace LevelArt
