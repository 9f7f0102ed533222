/*
 * Draws the shared interface pieces directly onto the caller's cairo context in the caller's
 * coordinates; no function creates a surface of its own. PineCone brackets its work in cairo_save
 * and cairo_restore. RoundBadge, Plate, ArrowHead, FoldedMap and TownRow leave the last source and
 * line settings they chose in the context. ArrowHead paints with whatever source the caller has
 * set. TownRow varies its houses only through Hash01, keyed on the house index, a measure number
 * and the seed.
 */
#include "interface/PaintUiArt.h"

#include <algorithm>
#include <cmath>

#include "kit/Gradient.h"

namespace UiArt {

namespace {
// Set once at static initialisation and shared by the stem, body and scales.
const Rgb kConeBrown = Mix(Palette::Terracotta, Palette::Slate, 0.38);

// Starts and ends at the top point (cx, cy − ry) and reaches the tip at (cx, cy + ry). Each Bézier
// keeps its control points at ±1.05 rx, one level with the top and one 0.35 ry below the centre.
// This puts the widest point, about 0.79 rx, roughly 0.24 ry above the centre.
void ConeBodyPath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // An egg shape: rounder at the top, a little narrower towards the tip.
  cairo_move_to(cr, cx, cy - ry);
  cairo_curve_to(cr, cx + rx * 1.05, cy - ry, cx + rx * 1.05, cy + ry * 0.35, cx, cy + ry);
  cairo_curve_to(cr, cx - rx * 1.05, cy + ry * 0.35, cx - rx * 1.05, cy - ry, cx, cy - ry);
  cairo_close_path(cr);
}
}  // namespace

void PineCone(cairo_t* cr, double cx, double top, double h) {
  // The body spans from top + 0.08 h to top + 0.98 h, which leaves room above it for the stem.
  // With h 27 and top 3, as in the window icon, rx is 8.1, ry is 12.15 and cy is 17.31.
  double rx = 0.3 * h, ry = 0.45 * h, cy = top + 0.08 * h + ry;
  cairo_save(cr);
  // Short woody stem with two needles.
  SetSource(cr, Darker(kConeBrown, 0.35));
  // Line widths have floors (1.2 px here) so the stem stays visible on tiny cones; at h 27 the
  // scaled width of 1.89 px is used.
  cairo_set_line_width(cr, std::max(1.2, 0.07 * h));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx, top + 0.12 * h);
  cairo_line_to(cr, cx + 0.03 * h, top + 0.02 * h);
  cairo_stroke(cr);
  SetSource(cr, Palette::Pine);
  cairo_set_line_width(cr, std::max(1.0, 0.04 * h));
  cairo_move_to(cr, cx + 0.03 * h, top + 0.04 * h);
  cairo_line_to(cr, cx + 0.17 * h, top + 0.01 * h);
  cairo_move_to(cr, cx + 0.03 * h, top + 0.05 * h);
  cairo_line_to(cr, cx + 0.15 * h, top + 0.09 * h);
  cairo_stroke(cr);
  ConeBodyPath(cr, cx, cy, rx, ry);
  SetSource(cr, Darker(kConeBrown, 0.25));
  cairo_fill_preserve(cr);
  // The body path is filled and kept, then turned into a clip inside a saved state, so every scale
  // below is trimmed to the egg; the restore after the loop lifts the clip.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // Overlapping scales, top rows first so each row laps over the one above;
  // a light from the upper left gives the cone its roundness.
  int rows = 7;
  // step gives a little over three scales across the body. rowStep = 2 ry / 6.4, so row 6 starts
  // 0.875 ry below the centre, and its scales reach past the tip, where the clip cuts them off.
  double step = 2 * rx / 3.2, rowStep = 2 * ry / (rows - 0.6);
  for (int r = 0; r < rows; ++r) {
    double y = cy - ry + r * rowStep;
    // Odd rows shift half a scale sideways. Each row starts one step left of the body and runs one
    // step past it, so the clip, not the loop bounds, shapes the edges.
    double offset = (r % 2) * step / 2;
    for (double x = cx - rx - step + offset; x < cx + rx + step; x += step) {
      // shade is 0.5 at the centre, 1 at (cx − rx, cy − ry) and 0 at (cx + rx, cy + ry). Scales
      // beyond the body push it past that range, so it is clamped to 0..1 before Mix.
      double shade = 0.5 + 0.5 * ((cx - x) / rx * 0.5 + (cy - y) / ry * 0.5);
      Rgb fill = Mix(Darker(kConeBrown, 0.1), Mix(kConeBrown, Palette::Ochre, 0.55), std::clamp(shade, 0.0, 1.0));
      cairo_new_path(cr);
      cairo_move_to(cr, x - step * 0.52, y);
      // A cup hanging from y: its ends lie 0.52 step out, slightly wider than half a step, so
      // neighbouring scales touch. The control points 1.1 rowStep down give the cup a depth of
      // about 0.83 rowStep.
      cairo_curve_to(cr, x - step * 0.5, y + rowStep * 1.1, x + step * 0.5, y + rowStep * 1.1,
                     x + step * 0.52, y);
      cairo_close_path(cr);
      FillOutlined(cr, fill, Darker(kConeBrown, 0.5), std::max(0.7, 0.022 * h));
      // The pale tip of each scale.
      SetSource(cr, Mix(Palette::Ochre, Palette::Cream, 0.3), 0.8);
      // The pale dot sits 0.72 rowStep below the row line, just above the scale's lowest point.
      // Its radius is 9% of a step but never under 0.6 px.
      cairo_arc(cr, x, y + rowStep * 0.72, std::max(0.6, step * 0.09), 0, 2 * M_PI);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
  SetSource(cr, Darker(kConeBrown, 0.55));
  cairo_set_line_width(cr, std::max(1.0, 0.045 * h));
  cairo_stroke(cr);
  cairo_restore(cr);
}

void RoundBadge(cairo_t* cr, double cx, double cy, double radius, Rgb fill, bool highlighted) {
  // A highlighted badge starts from a colour 0.22 lighter. The gradient then runs from 0.25
  // lighter at the top edge to 0.08 darker at the bottom, across the full diameter.
  Rgb base = highlighted ? Lighter(fill, 0.22) : fill;
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
  VerticalGradient(cr, cy - radius, cy + radius, Lighter(base, 0.25), Darker(base, 0.08));
  cairo_fill_preserve(cr);
  SetSource(cr, Palette::Slate);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // The inner ring sits 2.6 px inside the rim whatever the radius. A highlighted badge gets a 2.2
  // px ochre ring, a plain one a 1 px white ring at 35% opacity. That source and width are still
  // set when the function returns.
  double ring = radius - 2.6;
  cairo_arc(cr, cx, cy, ring, 0, 2 * M_PI);
  if (highlighted) {
    SetSource(cr, Palette::Ochre);
    cairo_set_line_width(cr, 2.2);
  } else {
    SetSource(cr, Palette::White, 0.35);
    cairo_set_line_width(cr, 1.0);
  }
  cairo_stroke(cr);
}

void Plate(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb top, Rgb bottom,
           Rgb outline, double outlineWidth) {
  // The path is inset by half the outline width so that the centred stroke ends on the edge of the
  // w × h box. With width 3, the path lies 1.5 px in and the ink covers 0 to 3 px. The gradient
  // still spans the whole box.
  double inset = outlineWidth / 2;
  RoundedPath(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, radius);
  VerticalGradient(cr, y, y + h, top, bottom);
  cairo_fill_preserve(cr);
  SetSource(cr, outline);
  cairo_set_line_width(cr, outlineWidth);
  cairo_stroke(cr);
}

void ArrowHead(cairo_t* cr, double cx, double cy, double size, int dx, int dy) {
  double half = size / 2;
  // Tip, then the two back corners, for an arrow pointing along (dx, dy).
  double tx = cx + dx * half, ty = cy + dy * half;
  double bx = cx - dx * half, by = cy - dy * half;
  double px = -dy * size * 0.62, py = dx * size * 0.62;
  PolygonPath(cr, {{tx, ty}, {bx + px, by + py}, {bx - px, by - py}});
  // The round-joined stroke, 0.12 · size wide and in the same source as the fill, pushes the edge
  // 0.06 · size outwards and rounds all three corners.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, size * 0.12);
  cairo_stroke(cr);
}

void FoldedMap(cairo_t* cr, double x, double y, double w, double h, bool faded) {
  // faded blends every colour with a neutral grey at 0.75; otherwise colours pass through
  // unchanged.
  auto tone = [faded](Rgb c) { return faded ? Mix(c, Rgb{0.62, 0.63, 0.64}, 0.75) : c; };
  // Each panel is a parallelogram a third of w wide whose top and bottom are shifted by lift (9%
  // of h). Panels 0 and 2 rise to the right and the middle one falls, so the sheet zig-zags like a
  // leaflet folded in three.
  double pw = w / 3, lift = h * 0.09;
  const Rgb panels[3] = {Palette::Cream, Mix(Palette::Cream, Palette::Ochre, 0.35), Palette::Cream};
  for (int i = 0; i < 3; ++i) {
    double up = (i % 2 == 0) ? 0 : lift;
    PolygonPath(cr, {{x + i * pw, y + lift - up}, {x + (i + 1) * pw, y + up},
                     {x + (i + 1) * pw, y + h - lift + up}, {x + i * pw, y + h - up}});
    SetSource(cr, tone(panels[i]));
    cairo_fill(cr);
  }
  cairo_save(cr);
  // Park, river and streets across the panels.
  SetSource(cr, tone(Lighter(Palette::Pine, 0.35)));
  cairo_arc(cr, x + w * 0.22, y + h * 0.32, h * 0.13, 0, 2 * M_PI);
  cairo_fill(cr);
  SetSource(cr, tone(Palette::River));
  cairo_set_line_width(cr, h * 0.09);
  cairo_move_to(cr, x + w * 0.02, y + h * 0.72);
  cairo_curve_to(cr, x + w * 0.35, y + h * 0.55, x + w * 0.6, y + h * 0.95, x + w * 0.98, y + h * 0.7);
  cairo_stroke(cr);
  SetSource(cr, tone(Palette::White));
  cairo_set_line_width(cr, h * 0.045);
  cairo_move_to(cr, x + w * 0.05, y + h * 0.5);
  cairo_line_to(cr, x + w * 0.95, y + h * 0.42);
  cairo_move_to(cr, x + w * 0.55, y + h * 0.12);
  cairo_line_to(cr, x + w * 0.5, y + h * 0.9);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Outline of the whole sheet with its folds.
  SetSource(cr, tone(Palette::Slate));
  cairo_set_line_width(cr, std::max(1.0, h * 0.035));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, x, y + lift);
  for (int i = 1; i <= 3; ++i) cairo_line_to(cr, x + i * pw, y + ((i % 2) ? 0 : lift));
  for (int i = 3; i >= 0; --i) cairo_line_to(cr, x + i * pw, y + h - ((i % 2) ? 0 : lift));
  cairo_close_path(cr);
  cairo_move_to(cr, x + pw, y);
  cairo_line_to(cr, x + pw, y + h);
  cairo_move_to(cr, x + 2 * pw, y + lift);
  cairo_line_to(cr, x + 2 * pw, y + h - lift);
  cairo_stroke(cr);
  // The pin, standing on the river bend.
  double px = x + w * 0.62, py = y + h * 0.62, pr = h * 0.17;
  cairo_move_to(cr, px, py);
  cairo_curve_to(cr, px - pr * 0.3, py - pr * 1.2, px - pr * 1.1, py - pr * 1.6, px - pr, py - pr * 2.3);
  cairo_arc(cr, px, py - pr * 2.3, pr, M_PI, 2 * M_PI);
  cairo_curve_to(cr, px + pr * 1.1, py - pr * 1.6, px + pr * 0.3, py - pr * 1.2, px, py);
  cairo_close_path(cr);
  FillOutlined(cr, tone(Palette::Terracotta), tone(Darker(Palette::Terracotta, 0.45)), std::max(1.0, h * 0.03));
  SetSource(cr, tone(Palette::White));
  cairo_arc(cr, px, py - pr * 2.3, pr * 0.42, 0, 2 * M_PI);
  cairo_fill(cr);
}

void TownRow(cairo_t* cr, double x0, double x1, double baseY, double s, uint32_t seed,
             bool withWindows) {
  const Rgb walls[4] = {Palette::Cream, Mix(Palette::Cream, Palette::Ochre, 0.45),
                        Mix(Palette::Cream, Palette::Terracotta, 0.25), Lighter(Palette::River, 0.65)};
  // A new house is started while its left edge is before x1, so the last house may reach past x1.
  int i = 0;
  for (double x = x0; x < x1; ++i) {
    // Each measure of house i gets its own hash value from the second argument. With s 0.66 and a
    // value of 0.5, the width is 0.66 · 37 = 24.42 px and the height 0.66 · 49 = 32.34 px.
    double w = s * (26 + 22 * Hash01(i, 1, seed));
    double h = s * (34 + 30 * Hash01(i, 2, seed));
    double roof = s * (14 + 12 * Hash01(i, 3, seed));
    Rgb wall = walls[static_cast<int>(Hash01(i, 4, seed) * 4)];
    Rgb roofColour = Mix(Palette::Terracotta, Palette::Slate, 0.3 * Hash01(i, 5, seed));
    cairo_rectangle(cr, x, baseY - h, w, h);
    FillOutlined(cr, wall, Darker(wall, 0.45), std::max(0.8, s));
    // The roof triangle overhangs the wall by 2 s on each side and peaks at the middle, roof above
    // the eaves.
    PolygonPath(cr, {{x - s * 2, baseY - h}, {x + w / 2, baseY - h - roof},
                     {x + w + s * 2, baseY - h}});
    SetSource(cr, roofColour);
    cairo_fill_preserve(cr);
    SetSource(cr, Darker(roofColour, 0.4));
    cairo_stroke(cr);
    if (withWindows) {
      SetSource(cr, Mix(Palette::Slate, Palette::River, 0.35));
      // There is always at least one window column. With s 1 and w 37 there are 3 columns 12.33
      // apart. Rows start 8 s under the eaves and repeat every 14 s while above baseY − 12 s, so a
      // 50 px house gets rows 42, 28 and 14 px above its base.
      int cols = std::max(1, static_cast<int>(w / (11 * s)));
      double gap = w / cols;
      for (int c = 0; c < cols; ++c)
        for (double wy = baseY - h + 8 * s; wy < baseY - 12 * s; wy += 14 * s)
          cairo_rectangle(cr, x + c * gap + gap / 2 - 2.5 * s, wy, 5 * s, 7 * s);
      // All windows of a house share one colour and are filled by this single call.
      cairo_fill(cr);
    }
    // The next house starts after a gap of 2 s plus 4 s times a hashed value.
    x += w + s * (2 + 4 * Hash01(i, 6, seed));
  }
}

}  // namespace UiArt
