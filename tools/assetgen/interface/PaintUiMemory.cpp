// memory.png: the card sheet of the memory game. Top row: the card back and
// its highlighted version; bottom row: fifteen city motifs of Dererozi, each
// on its own background colour so pairs are told apart at a glance.
#include <algorithm>
#include <cmath>

#include "kit/AssetRegistry.h"
#include "kit/Canvas.h"
#include "city/Landmarks.h"
#include "interface/PaintUiArt.h"
#include "kit/Gradient.h"

using namespace UiArt;

namespace {
// Paints the memory-game card sheet as a grid of 80 px tiles, with the card back and its
// highlighted version in the top row and the fifteen faces in the bottom row. MemoryCards moves
// the origin to each cell, so every painter here draws in 0..80 tile coordinates. Each face cell
// gets CardBlank and then DrawFace, which sends indices 0 to 4 to LandmarkFace and 5 to 14 to the
// motif table. Every motif begins with FaceWindow, whose clip stays in force until the
// cairo_restore in MemoryCards.
constexpr int kTile = 80, kFaces = 15;
constexpr double kInset = 3, kInner = 7;  // card edge and picture window

// Each call in this file passes cream, so the plate runs from a lighter cream at the top to cream,
// with a 1.5 px slate rim.
void CardBlank(cairo_t* cr, Rgb border) {
  Plate(cr, kInset, kInset, kTile - 2 * kInset, kTile - 2 * kInset, 9, Lighter(border, 0.25), border,
        Palette::Slate, 1.5);
}

// Clips to the picture window of a card face and fills it with a sky-to-ground
// gradient; the motif then draws freely inside.
void FaceWindow(cairo_t* cr, Rgb top, Rgb bottom) {
  // The clip is set without a cairo_save, so it also limits all later motif drawing; only the
  // caller's save/restore removes it, and calling this without one would leave the rest of the
  // sheet clipped.
  RoundedPath(cr, kInner, kInner, kTile - 2 * kInner, kTile - 2 * kInner, 6);
  cairo_clip(cr);
  // The whole tile is filled, but the clip keeps only the window, and the gradient runs exactly
  // from the window's top edge (7) to its bottom edge (73).
  cairo_rectangle(cr, 0, 0, kTile, kTile);
  VerticalGradient(cr, kInner, kTile - kInner, top, bottom);
  cairo_fill(cr);
}

// Fills from y to the tile's bottom edge across the full width; the face clip trims it to the
// window.
void Ground(cairo_t* cr, double y, Rgb c) {
  FillRect(cr, 0, y, kTile, kTile - y, c);
}

// Stroking uses up the current path, so callers that need both a fill and a rim call
// cairo_fill_preserve first. The line width stays set for later strokes in the same cell.
void Outline(cairo_t* cr, double width = 1.2) {
  SetSource(cr, Palette::Slate);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// The five landmarks share one drawing style and the pale blue sky would make
// them alike at a glance, so each stands on a sky colour of its own that no
// other face uses: lemon, royal blue, teal, stone grey and lilac.
struct Sky {
  Rgb top, bottom;
};

// Maximilianmuseum breaks out of the switch into the lilac return after it, so any Landmark value
// not listed also gets lilac.
Sky LandmarkSky(Landmark which) {
  const Rgb lemon{0xF4 / 255.0, 0xDE / 255.0, 0x62 / 255.0};
  const Rgb teal = Mix(Palette::River, Palette::Pine, 0.55);
  const Rgb stone = Mix(Palette::Slate, Palette::Cream, 0.55);
  const Rgb lilac = Mix(Palette::River, Palette::Terracotta, 0.45);
  switch (which) {
    case Landmark::Annakirche: return {Lighter(lemon, 0.5), lemon};
    case Landmark::Dom: return {Palette::River, Darker(Palette::River, 0.25)};
    case Landmark::StUlrich: return {Lighter(teal, 0.45), teal};
    case Landmark::Zeughaus: return {Lighter(stone, 0.45), stone};
    case Landmark::Maximilianmuseum: break;
  }
  return {Lighter(lilac, 0.4), lilac};
}

void LandmarkFace(cairo_t* cr, Landmark which) {
  const Sky sky = LandmarkSky(which);
  FaceWindow(cr, sky.top, sky.bottom);
  Ground(cr, 66, Lighter(Palette::Pine, 0.35));
  // Limits the height so that 62 divided by the width returned for height 1.0 is used, capped at
  // 56: a ratio of 1.5 gives about 41.3, and 0.8 gives 77.5, which the cap turns into 56. The 0.2
  // floor keeps the divisor above zero.
  double h = std::min(56.0, 62.0 / std::max(0.2, LandmarkWidth(which, 1.0)));
  // A baseline of 67 sits the building 1 px into the ground strip that starts at 66, centred at x
  // 40.
  DrawLandmark(cr, which, kTile / 2.0, 67, h);
}

void ConeFace(cairo_t* cr) {
  FaceWindow(cr, Lighter(Palette::Pine, 0.45), Palette::Pine);
  cairo_arc(cr, 40, 42, 26, 0, 2 * M_PI);
  SetSource(cr, Palette::Cream, 0.35);
  cairo_fill(cr);
  PineCone(cr, 40, 14, 56);
  // The mascot's friendly face, which the plain cone on the card back lacks.
  for (int side = -1; side <= 1; side += 2) {
    // side takes only -1 and +1, so the eyes sit at x 34 and 46; each pupil is shifted 0.8 px
    // right and down to give a sideways look.
    cairo_arc(cr, 40 + side * 6, 40, 4.2, 0, 2 * M_PI);
    SetSource(cr, Palette::White);
    cairo_fill_preserve(cr);
    Outline(cr, 1);
    cairo_arc(cr, 40 + side * 6 + 0.8, 40.8, 2, 0, 2 * M_PI);
    SetSource(cr, Palette::Slate);
    cairo_fill(cr);
  }
  // Because cairo angles grow clockwise with y pointing down, 0.15π to 0.85π sweeps the lower part
  // of the circle, which gives a smile under the eyes.
  cairo_arc(cr, 40, 48, 6, 0.15 * M_PI, 0.85 * M_PI);
  SetSource(cr, Palette::Cream);
  cairo_set_line_width(cr, 2.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void BridgeFace(cairo_t* cr) {
  FaceWindow(cr, Lighter(Palette::River, 0.6), Lighter(Palette::River, 0.2));
  FillRect(cr, 0, 52, kTile, 30, Palette::River);
  // Stone bridge with three arches and a parapet.
  cairo_rectangle(cr, 0, 36, kTile, 22);
  // Each half-circle is its own sub-path added to the deck rectangle. cairo_arc_negative from 0 to
  // π passes through the top, so each arch is centred on the deck's bottom edge (y 58), at x 14,
  // 40 and 66.
  for (int i = 0; i < 3; ++i) {
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 14 + i * 26, 58, 10, 0, M_PI);
  }
  // Even-odd filling cuts the arch half-discs out of the deck as openings, whatever direction the
  // arcs run.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  SetSource(cr, Mix(Palette::Cream, Palette::Ochre, 0.5));
  cairo_fill_preserve(cr);
  Outline(cr);
  // The default winding rule is restored so the fills that follow are not affected.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_rectangle(cr, 0, 32, kTile, 5);
  SetSource(cr, Palette::Terracotta);
  cairo_fill_preserve(cr);
  Outline(cr, 1);
  SetSource(cr, Palette::White, 0.7);
  cairo_set_line_width(cr, 1.2);
  // Four ripple dashes, 18 px apart, alternate between y 66 and 70.
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, 8 + i * 18, 66 + (i % 2) * 4);
    cairo_line_to(cr, 16 + i * 18, 66 + (i % 2) * 4);
  }
  cairo_stroke(cr);
}

void FountainFace(cairo_t* cr) {
  FaceWindow(cr, Lighter(Palette::Ochre, 0.6), Lighter(Palette::Ochre, 0.3));
  Ground(cr, 62, Mix(Palette::Cream, Palette::Slate, 0.25));
  // Jets first, so the basin sits in front of their feet.
  SetSource(cr, Lighter(Palette::River, 0.3));
  cairo_set_line_width(cr, 2.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The five jets (i from -2 to 2) rise from the spout top at (40, 34) and land at x 14, 27, 40,
  // 53 and 66 on y 44, behind the basin rim drawn next.
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, 40, 34);
    cairo_curve_to(cr, 40 + i * 4, 14, 40 + i * 10, 16, 40 + i * 13, 44);
  }
  cairo_stroke(cr);
  cairo_rectangle(cr, 36, 34, 8, 16);
  SetSource(cr, Mix(Palette::Cream, Palette::Slate, 0.15));
  cairo_fill_preserve(cr);
  Outline(cr, 1);
  PolygonPath(cr, {{14, 48}, {66, 48}, {62, 64}, {18, 64}});
  SetSource(cr, Mix(Palette::Cream, Palette::Slate, 0.2));
  cairo_fill_preserve(cr);
  Outline(cr);
  FillRect(cr, 16, 48, 48, 4, Palette::River);
}

void TramFace(cairo_t* cr) {
  FaceWindow(cr, Lighter(Palette::Terracotta, 0.55), Lighter(Palette::Terracotta, 0.3));
  Ground(cr, 64, Mix(Palette::Slate, Palette::Cream, 0.5));
  SetSource(cr, Palette::Slate);
  cairo_set_line_width(cr, 1);
  // The wire is on a half-pixel row so the 1 px line covers one pixel row; the V below it is the
  // pantograph reaching down to the roof at y 24.
  cairo_move_to(cr, 0, 14.5);
  cairo_line_to(cr, 80, 14.5);
  cairo_move_to(cr, 40, 15);
  cairo_line_to(cr, 34, 24);
  cairo_line_to(cr, 46, 24);
  cairo_stroke(cr);
  RoundedPath(cr, 12, 24, 56, 36, 7);
  VerticalGradient(cr, 24, 60, Lighter(Palette::Ochre, 0.2), Palette::Ochre);
  cairo_fill_preserve(cr);
  Outline(cr);
  // Three 12 px windows at x 17, 33 and 49 fit inside the 56 px body that starts at x 12.
  for (int i = 0; i < 3; ++i) {
    RoundedPath(cr, 17 + i * 16, 30, 12, 12, 2);
    SetSource(cr, Lighter(Palette::River, 0.5));
    cairo_fill_preserve(cr);
    Outline(cr, 1);
  }
  FillRect(cr, 12, 48, 56, 4, Palette::Terracotta);
  for (int i = 0; i < 2; ++i) {
    // The wheels are centred at y 62, below the body's bottom edge at 60.
    cairo_arc(cr, 24 + i * 32, 62, 4, 0, 2 * M_PI);
    SetSource(cr, Palette::Slate);
    cairo_fill(cr);
  }
}

void GateFace(cairo_t* cr) {
  FaceWindow(cr, Lighter(Palette::River, 0.45), Lighter(Palette::Cream, 0.3));
  Ground(cr, 66, Mix(Palette::Cream, Palette::Ochre, 0.4));
  // City gate: a tower with a round arch and a pointed roof.
  cairo_rectangle(cr, 22, 30, 36, 38);
  SetSource(cr, Mix(Palette::Cream, Palette::Terracotta, 0.3));
  cairo_fill_preserve(cr);
  Outline(cr);
  PolygonPath(cr, {{19, 30}, {40, 10}, {61, 30}});
  SetSource(cr, Palette::Pine);
  cairo_fill_preserve(cr);
  Outline(cr);
  // The arc from π to 2π runs over the top, so the door's straight sides at x 31 and 49 are joined
  // by a round arch that peaks at y 43.
  cairo_move_to(cr, 31, 68);
  cairo_line_to(cr, 31, 52);
  cairo_arc(cr, 40, 52, 9, M_PI, 2 * M_PI);
  cairo_line_to(cr, 49, 68);
  cairo_close_path(cr);
  SetSource(cr, Palette::Slate);
  cairo_fill(cr);
  cairo_arc(cr, 40, 39, 4, 0, 2 * M_PI);
  SetSource(cr, Palette::Cream);
  cairo_fill_preserve(cr);
  Outline(cr, 1);
  // Four blocks in the wall colour are painted over the roof's lower edge along y 26..30.
  for (int i = 0; i < 4; ++i) cairo_rectangle(cr, 22 + i * 10, 26, 6, 4);
  SetSource(cr, Mix(Palette::Cream, Palette::Terracotta, 0.3));
  cairo_fill(cr);
}

void MarketFace(cairo_t* cr) {
  FaceWindow(cr, Lighter(Palette::Pine, 0.6), Lighter(Palette::Pine, 0.35));
  Ground(cr, 64, Mix(Palette::Cream, Palette::Ochre, 0.35));
  // Striped awning over a stall of fruit.
  for (int i = 0; i < 6; ++i) {
    cairo_move_to(cr, 14 + i * 9, 22);
    cairo_line_to(cr, 23 + i * 9, 22);
    cairo_line_to(cr, 23 + i * 9, 34);
    cairo_arc(cr, 18.5 + i * 9, 34, 4.5, 0, M_PI);
    cairo_close_path(cr);
    SetSource(cr, i % 2 ? Palette::Cream : Palette::Terracotta);
    cairo_fill(cr);
  }
  // The box outline is drawn after all the stripes, so the scallops stay outside it.
  cairo_rectangle(cr, 14, 22, 54, 12);
  Outline(cr, 1);
  cairo_rectangle(cr, 16, 38, 3, 26);
  FillRect(cr, 63, 38, 3, 26, Palette::Slate);
  cairo_rectangle(cr, 14, 50, 54, 14);
  SetSource(cr, Mix(Palette::Ochre, Palette::Terracotta, 0.4));
  cairo_fill_preserve(cr);
  Outline(cr);
  const Rgb fruit[3] = {Palette::Terracotta, Palette::Ochre, Lighter(Palette::Pine, 0.2)};
  // Seven fruits 6.5 px apart alternate between y 48 and 46, and cycle through the three colours
  // by i % 3.
  for (int i = 0; i < 7; ++i) {
    cairo_arc(cr, 21 + i * 6.5, 48 - (i % 2) * 2, 3.2, 0, 2 * M_PI);
    SetSource(cr, fruit[i % 3]);
    cairo_fill(cr);
  }
}

void BoatFace(cairo_t* cr) {
  FaceWindow(cr, Lighter(Palette::Ochre, 0.7), Lighter(Palette::River, 0.4));
  FillRect(cr, 0, 54, kTile, 30, Palette::River);
  PolygonPath(cr, {{41, 14}, {41, 50}, {62, 50}});
  SetSource(cr, Palette::White);
  cairo_fill_preserve(cr);
  Outline(cr, 1);
  PolygonPath(cr, {{38, 20}, {38, 50}, {22, 50}});
  SetSource(cr, Palette::Terracotta);
  cairo_fill_preserve(cr);
  Outline(cr, 1);
  PolygonPath(cr, {{14, 52}, {66, 52}, {58, 62}, {22, 62}});
  SetSource(cr, Palette::Slate);
  cairo_fill(cr);
  SetSource(cr, Palette::White, 0.7);
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, 10, 68);
  cairo_line_to(cr, 24, 68);
  cairo_move_to(cr, 52, 70);
  cairo_line_to(cr, 68, 70);
  cairo_stroke(cr);
}

void ClockFace(cairo_t* cr) {
  FaceWindow(cr, Mix(Palette::Terracotta, Palette::Slate, 0.3), Darker(Palette::Terracotta, 0.2));
  cairo_arc(cr, 40, 40, 25, 0, 2 * M_PI);
  SetSource(cr, Palette::Ochre);
  cairo_fill_preserve(cr);
  Outline(cr, 1.5);
  cairo_arc(cr, 40, 40, 20, 0, 2 * M_PI);
  SetSource(cr, Palette::Cream);
  cairo_fill(cr);
  SetSource(cr, Palette::Slate);
  for (int i = 0; i < 12; ++i) {
    // Ticks are 30° apart. Every third tick (i % 3 == 0) starts at radius 14 instead of 16.5,
    // which makes it longer; all ticks end at 19, inside the dial of radius 20.
    double a = i * M_PI / 6, r0 = i % 3 == 0 ? 14 : 16.5;
    cairo_move_to(cr, 40 + r0 * std::cos(a), 40 + r0 * std::sin(a));
    cairo_line_to(cr, 40 + 19 * std::cos(a), 40 + 19 * std::sin(a));
  }
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The round cap is set only after the ticks are stroked, so it affects just the two hands: the
  // long one pointing up to y 27 and the short one toward (50, 45).
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 40, 40);
  cairo_line_to(cr, 40, 27);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_move_to(cr, 40, 40);
  cairo_line_to(cr, 50, 45);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void ParkFace(cairo_t* cr) {
  FaceWindow(cr, Lighter(Palette::River, 0.6), Lighter(Palette::Pine, 0.5));
  Ground(cr, 60, Lighter(Palette::Pine, 0.25));
  FillRect(cr, 36, 38, 8, 24, Mix(Palette::Terracotta, Palette::Slate, 0.45));
  // The three circles become separate sub-paths of one path. The slate stroke is drawn first and
  // the pine fill then covers its inner half, so only the outer outline of the joined crown shows.
  const double crown[][3] = {{40, 26, 15}, {29, 34, 10}, {51, 34, 10}};
  for (const auto& b : crown) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, b[0], b[1], b[2], 0, 2 * M_PI);
  }
  // Outline the whole crown, then fill over the inner arcs.
  SetSource(cr, Palette::Slate);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke_preserve(cr);
  SetSource(cr, Palette::Pine);
  cairo_fill(cr);
  // A bench beside the tree.
  cairo_rectangle(cr, 50, 56, 20, 3);
  cairo_rectangle(cr, 50, 51, 20, 2.5);
  cairo_rectangle(cr, 52, 59, 2, 6);
  FillRect(cr, 66, 59, 2, 6, Palette::Terracotta);
}

void LanternFace(cairo_t* cr) {
  FaceWindow(cr, Mix(Palette::Slate, Palette::River, 0.4), Palette::Slate);
  cairo_arc(cr, 60, 22, 7, 0, 2 * M_PI);
  SetSource(cr, Palette::Cream);
  cairo_fill(cr);
  // The glow is centred on the lantern head at (34, 30) and fades from 0.8 alpha to nothing at
  // radius 24. It is painted before the lantern so the lantern stays in front of it.
  RadialGradient(cr, 34, 30, 2, 34, 30, 24,
                 {{0, Rgb{1, 0.85, 0.5}, 0.8}, {1, Rgb{1, 0.85, 0.5}, 0}});
  cairo_paint(cr);
  cairo_rectangle(cr, 32, 38, 4, 30);
  FillRect(cr, 27, 66, 14, 4, Mix(Palette::Slate, Palette::Pine, 0.4));
  PolygonPath(cr, {{26, 24}, {42, 24}, {39, 38}, {29, 38}});
  FillOutlined(cr, Lighter(Palette::Ochre, 0.4), Darker(Palette::Slate, 0.3), 1.5);
  PolygonPath(cr, {{24, 24}, {34, 16}, {44, 24}});
  cairo_fill(cr);
}

// n must be in 0..14: 0 to 4 index kAllLandmarks, and 5 to 14 index the ten motifs. No range is
// checked, so a larger n reads past the table.
void DrawFace(cairo_t* cr, int n) {
  if (n < 5) {
    LandmarkFace(cr, kAllLandmarks[n]);
    return;
  }
  void (*const motifs[])(cairo_t*) = {ConeFace, BridgeFace, FountainFace, TramFace, GateFace,
                                       MarketFace, BoatFace, ClockFace, ParkFace, LanternFace};
  motifs[n - 5](cr);
}

// The highlighted back differs only in a terracotta lightened by 0.15 and an ochre ring. Unlike
// the faces, it wraps its own clip in save/restore, so the ring can be drawn outside the window.
void CardBack(cairo_t* cr, bool highlighted) {
  Rgb base = highlighted ? Lighter(Palette::Terracotta, 0.15) : Palette::Terracotta;
  CardBlank(cr, Palette::Cream);
  cairo_save(cr);
  RoundedPath(cr, kInner, kInner, kTile - 2 * kInner, kTile - 2 * kInner, 6);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 0, kTile, kTile);
  VerticalGradient(cr, kInner, kTile - kInner, Lighter(base, 0.1), Darker(base, 0.12));
  cairo_fill(cr);
  // Diagonal lattice like roof tiles, then the cone medallion.
  SetSource(cr, Palette::White, 0.16);
  cairo_set_line_width(cr, 1.5);
  // Starting at -80 makes the diagonals that begin left of the tile still cross all of it; steps
  // of 10 up to 150 give 24 crossing pairs.
  for (int i = -80; i < 160; i += 10) {
    cairo_move_to(cr, i, 0);
    cairo_line_to(cr, i + 80, 80);
    cairo_move_to(cr, i + 80, 0);
    cairo_line_to(cr, i, 80);
  }
  cairo_stroke(cr);
  cairo_arc(cr, 40, 40, 20, 0, 2 * M_PI);
  FillOutlined(cr, Palette::Cream, Palette::Ochre, 2.5);
  PineCone(cr, 40, 22, 36);
  cairo_restore(cr);
  if (highlighted) {
    // The ring sits 4.5 px in from the tile edge, on the card rim between the plate's edge at 3
    // and the window at 7.
    RoundedPath(cr, kInset + 1.5, kInset + 1.5, kTile - 2 * kInset - 3, kTile - 2 * kInset - 3, 8);
    SetSource(cr, Palette::Ochre);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}
}  // namespace

REGISTER_PAINTER(MemoryCards) {
  // The sheet is 1200 by 160 px on a transparent background. The top row uses only its first two
  // cells, and the rest stays transparent.
  Canvas c(kFaces * kTile, 2 * kTile);
  c.Fill(Palette::White, 0.0);
  cairo_t* cr = c.cr();
  for (int i = 0; i < 2; ++i) {
    cairo_save(cr);
    cairo_translate(cr, i * kTile, 0);
    CardBack(cr, i == 1);
    cairo_restore(cr);
  }
  for (int n = 0; n < kFaces; ++n) {
    // The save/restore for each cell removes the clip that FaceWindow leaves in place, along with
    // any line cap, width or fill rule a motif changed.
    cairo_save(cr);
    cairo_translate(cr, n * kTile, kTile);
    CardBlank(cr, Palette::Cream);
    DrawFace(cr, n);
    cairo_restore(cr);
  }
  c.SavePng(ctx.outDir + "/images/memory.png");
}
