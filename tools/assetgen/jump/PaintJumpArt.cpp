/*
 * Draws the jump'n'run's mascot and coin straight into a caller's cairo context. Mascot lays out
 * its parts in a fixed 60 x 60 design space and reaches the requested size through one scale,
 * painting back to front: rear arm, feet, shaded body, outline, face, front arm, sprig. Coin fakes
 * a spin about the vertical axis by narrowing the face ellipse with |cos turn| and shifting a dark
 * edge band sideways by sin turn. Both wrap their work in cairo_save/cairo_restore, so the
 * caller's transform and source come back unchanged.
 */
#include "jump/PaintJumpArt.h"

#include <algorithm>
#include <cmath>

#include "kit/Gradient.h"

namespace JumpArt {

namespace {
// The mascot is designed in a 60 x 60 box; Mascot() scales it.
const Rgb kConeBrown = Mix(Palette::Terracotta, Palette::Slate, 0.42);
// Shared outline colour for the body, the limbs and the face rim, so all outlines match.
const Rgb kConeLine = Darker(kConeBrown, 0.5);

// Closed egg shape spanning x 11.5..48.5 and y 8..54, with its tip at x 31. Scales uses it as a
// clip and Mascot strokes it as the outline, so the two always line up.
void ConePath(cairo_t* cr) {
  cairo_move_to(cr, 31, 8);
  cairo_curve_to(cr, 41, 10, 48.5, 23, 48.5, 35);
  cairo_curve_to(cr, 48.5, 47, 40, 54, 30, 54);
  cairo_curve_to(cr, 20, 54, 11.5, 47, 11.5, 35);
  cairo_curve_to(cr, 11.5, 23, 21, 10, 31, 8);
  cairo_close_path(cr);
}

// Strokes the same segment twice. A wider dark pass (width + 2.4, so 1.2 px shows on each side)
// goes first, then the lighter fill at width on top. stroke_preserve keeps the path alive for that
// second pass.
void Limb(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  SetSource(cr, kConeLine);
  cairo_set_line_width(cr, width + 2.4);
  cairo_stroke_preserve(cr);
  SetSource(cr, Lighter(kConeBrown, 0.12));
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Treating the last two arguments as radii, as Coin does, the soles reach y 54.5 + 3.3 = 57.8,
// close to kMascotFeet * 60 = 57.6.
void Feet(cairo_t* cr) {
  for (double fx : {23.5, 37.5}) {
    EllipsePath(cr, fx, 54.5, 6.4, 3.3);
    FillOutlined(cr, Mix(Palette::Slate, kConeBrown, 0.35), Darker(Palette::Slate, 0.3), 1.2);
  }
}

// A short twig with a fan of pine needles on the cone's tip.
void Sprig(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 30.5, 10);
  cairo_line_to(cr, 31.5, 5.5);
  SetSource(cr, Darker(kConeBrown, 0.3));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  // Six needles fan out from (31.5, 5.8). Their angles run from -2.55 to -0.60 rad, and since sin
  // is negative they point upward, squashed to 0.75 in y. Lengths are 7.5 - |i - 2.5| * 0.6: 6.0
  // for the outer needles and 7.2 for the middle ones. All six are stroked together, dark and wide
  // first, then light and thin.
  for (int i = 0; i < 6; ++i) {
    double a = -2.55 + i * 0.39;
    double len = 7.5 - std::fabs(i - 2.5) * 0.6;
    cairo_move_to(cr, 31.5, 5.8);
    cairo_line_to(cr, 31.5 + len * std::cos(a), 5.8 + len * std::sin(a) * 0.75);
  }
  SetSource(cr, Darker(Palette::Pine, 0.35));
  cairo_set_line_width(cr, 2.0);
  cairo_stroke_preserve(cr);
  SetSource(cr, Lighter(Palette::Pine, 0.15));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

// Diagonal scale lattice with an ochre tip on every scale, clipped to the body.
void Scales(cairo_t* cr) {
  cairo_save(cr);
  ConePath(cr);
  cairo_clip(cr);
  // Lit from the upper left, (22, 22), darkening toward the lower right.
  RadialGradient(cr, 22, 22, 2, 28, 32, 30,
                 {{0, Lighter(kConeBrown, 0.28)}, {1, Darker(kConeBrown, 0.22)}});
  cairo_paint(cr);
  const double step = 7.0;
  // 9 rows of 10 scales, with cy running 10..54.8. Odd rows shift by half a step, 3.5 px. Starting
  // at col -1 puts centres at -1 or 2.5, so the shifted rows still cover the body's left edge.
  // Each scale is a sagging arc with an ochre dot 2.2 below its ends, and the clip trims
  // everything outside the body.
  for (int row = 0; row < 9; ++row) {
    for (int col = -1; col < 9; ++col) {
      double cx = 6 + col * step + (row % 2) * step / 2;
      double cy = 10 + row * 5.6;
      cairo_move_to(cr, cx - step / 2, cy);
      cairo_curve_to(cr, cx - step / 2, cy + 4.2, cx + step / 2, cy + 4.2, cx + step / 2, cy);
      SetSource(cr, Darker(kConeBrown, 0.38), 0.9);
      cairo_set_line_width(cr, 1.1);
      cairo_stroke(cr);
      cairo_arc(cr, cx, cy + 2.2, 1.15, 0, 2 * M_PI);
      SetSource(cr, Palette::Ochre, 0.75);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

// The face oval is centred at x 35.5, right of the body's centre at 30, and pupils sit 1.1 px
// right of each eye. Together these make the mascot look right.
void Face(cairo_t* cr) {
  EllipsePath(cr, 35.5, 33, 12.5, 10.5);
  SetSource(cr, Mix(Palette::Ochre, Palette::Cream, 0.55));
  cairo_fill_preserve(cr);
  SetSource(cr, kConeLine, 0.55);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  for (double ex : {30.5, 41.0}) {
    EllipsePath(cr, ex, 29.5, 3.6, 4.4);
    FillOutlined(cr, Palette::White, Palette::Slate, 0.9);
    cairo_arc(cr, ex + 1.1, 30.2, 2.1, 0, 2 * M_PI);
    SetSource(cr, Palette::Slate);
    cairo_fill(cr);
    cairo_arc(cr, ex + 1.8, 29.2, 0.8, 0, 2 * M_PI);
    SetSource(cr, Palette::White);
    cairo_fill(cr);
  }
  for (double chx : {26.5, 45.5}) {
    cairo_arc(cr, chx, 36.5, 2.4, 0, 2 * M_PI);
    SetSource(cr, Palette::Terracotta, 0.45);
    cairo_fill(cr);
  }
  // Angles 0.25 to pi - 0.25 run through the lower half in cairo's y-down space, so the arc curves
  // into a smile.
  cairo_arc(cr, 36, 35.5, 4.6, 0.25, M_PI - 0.25);
  SetSource(cr, Palette::Slate);
  cairo_set_line_width(cr, 1.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}
}  // namespace

// The scale is size / 60: size 60 draws 1:1, while size 120 doubles every coordinate and line
// width.
void Mascot(cairo_t* cr, double x, double y, double size) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, size / 60.0, size / 60.0);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Drawn before the body so the body covers the arm's inner end.
  Limb(cr, 14, 38, 7.5, 45, 3.6);   // arm hanging behind
  Feet(cr);
  Scales(cr);
  ConePath(cr);
  SetSource(cr, kConeLine);
  cairo_set_line_width(cr, 1.7);
  cairo_stroke(cr);
  Face(cr);
  Limb(cr, 46.5, 34, 53.5, 25.5, 3.6);  // waving arm in front
  // Drawn last so the twig sits on top of the cone's tip outline.
  Sprig(cr);
  cairo_restore(cr);
}

// Worked example with r = 12.5 and turn = pi/4: face = 8.84 and thick = 1.94, so the band pokes
// 1.94 px out on the right. At turn = pi/2, face is 0 and the face branch is skipped, leaving only
// a 2.75 px band. At turn 0 or pi, thick is 0 and the band is skipped.
void Coin(cairo_t* cr, double cx, double cy, double r, double turn) {
  const Rgb gold = Mix(Palette::Ochre, Rgb{1.0, 0.84, 0.3}, 0.45);
  const Rgb rim = Darker(Mix(Palette::Ochre, Palette::Terracotta, 0.2), 0.18);
  const Rgb edge = Darker(rim, 0.25);
  double c = std::cos(turn), s = std::sin(turn);
  double face = std::max(std::fabs(c), 0.0) * r;
  double thick = 0.22 * r * s;  // edge shows on the side the coin turns away from
  cairo_save(cr);
  // Edge band: the face ellipse swept by the coin's thickness.
  if (std::fabs(thick) > 0.05) {
    FillRect(cr, cx + std::min(0.0, thick), cy - r, std::fabs(thick), 2 * r, edge);
    EllipsePath(cr, cx + thick, cy, std::max(face, 0.01), r);
    SetSource(cr, edge);
    cairo_fill(cr);
  }
  // Below this width the face ellipse would be too thin to read, so the coin shows only its edge.
  if (face > 0.6) {
    EllipsePath(cr, cx, cy, face, r);
    Rgb hi = Mix(gold, Rgb{1.0, 0.95, 0.7}, 0.6), lo = Mix(gold, Palette::Ochre, 0.7);
    LinearGradient(cr, cx - face, cy - r, cx + face, cy + r, {{0, hi}, {1, lo}});
    cairo_fill_preserve(cr);
    SetSource(cr, Darker(rim, 0.2));
    cairo_set_line_width(cr, std::max(0.8, r * 0.1));
    cairo_stroke(cr);
    // Inner ring and the city's pine cone stamped in the middle.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Squeezing x by face / r turns the ring and stamp circles into ellipses that match the turned
    // face.
    cairo_scale(cr, face / r, 1.0);
    cairo_arc(cr, 0, 0, r * 0.72, 0, 2 * M_PI);
    cairo_restore(cr);
    SetSource(cr, rim, 0.55);
    cairo_set_line_width(cr, std::max(0.6, r * 0.07));
    cairo_stroke(cr);
    // The stamp appears only while |cos turn| > 0.3, because narrower faces would blur it.
    if (face > r * 0.3) {
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_scale(cr, face / r, 1.0);
      cairo_move_to(cr, 0, -r * 0.5);
      cairo_curve_to(cr, r * 0.32, -r * 0.4, r * 0.36, r * 0.1, r * 0.3, r * 0.3);
      cairo_curve_to(cr, r * 0.2, r * 0.5, -r * 0.2, r * 0.5, -r * 0.3, r * 0.3);
      cairo_curve_to(cr, -r * 0.36, r * 0.1, -r * 0.32, -r * 0.4, 0, -r * 0.5);
      cairo_restore(cr);
      SetSource(cr, Darker(rim, 0.1), 0.8);
      cairo_fill(cr);
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      cairo_scale(cr, face / r, 1.0);
      for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, -r * 0.25, r * (0.05 + 0.16 * i) - r * 0.08);
        cairo_line_to(cr, r * 0.25, r * (0.05 + 0.16 * i) + r * 0.08);
      }
      cairo_restore(cr);
      SetSource(cr, Lighter(gold, 0.3), 0.8);
      cairo_set_line_width(cr, std::max(0.6, r * 0.06));
      cairo_stroke(cr);
    }
    // Glint on the upper left.
    EllipsePath(cr, cx - face * 0.42, cy - r * 0.45, std::max(face * 0.16, 0.3), r * 0.2);
    SetSource(cr, Palette::White, 0.75);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace JumpArt
