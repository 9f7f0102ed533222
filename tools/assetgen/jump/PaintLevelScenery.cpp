/*
 * Paints the town houses and street furniture of the level picture onto a cairo context; the
 * pieces that stand on the street are measured up from kStreetTop, and their colours are Palette
 * entries mixed, darkened or lightened. House is the longest path: it lays the wall, plinth and
 * cornice, hands the roof to Roof and RoofPath, adds dormers and a chimney or a gable window, puts
 * a grid of Window calls on the upper floors, then either Shopfront or ground-floor windows, and
 * last the door. Pieces that take a Random draw their variation from it, so the result depends on
 * the caller's seed and on the order in which pieces are painted.
 */
#include "jump/PaintLevelScenery.h"

#include <algorithm>
#include <cmath>

namespace LevelArt {
namespace {

// Draws a window with its top-left at (x, y). Optional shutters hang outside each side. Then come
// the pane with a cream frame, glazing bars at half the width and at 45% of the height, a diagonal
// highlight, and a sill. The wall colour tints the shutters and darkens the sill so they match the
// house.
void Window(cairo_t* cr, double x, double y, double w, double h, Rgb wall, bool shutters) {
  if (shutters) {
    Rgb shutter = Mix(Palette::Pine, wall, 0.25);
    // The left shutter starts 0.42·w left of the window and the right one at its right edge, so
    // both sit flush against the frame; with w = 14 each is about 5.9 wide.
    for (double sx : {x - w * 0.42, x + w}) {
      cairo_rectangle(cr, sx, y, w * 0.42, h);
      FillOutlined(cr, shutter, Darker(shutter, 0.4), 1.0);
    }
  }
  cairo_rectangle(cr, x, y, w, h);
  FillOutlined(cr, Mix(Palette::River, Palette::Slate, 0.35), Palette::Cream, 2.0);
  // Both bars go into one path and are stroked together in cream.
  cairo_move_to(cr, x + w / 2, y);
  cairo_line_to(cr, x + w / 2, y + h);
  cairo_move_to(cr, x, y + h * 0.45);
  cairo_line_to(cr, x + w, y + h * 0.45);
  SetSource(cr, Palette::Cream);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  // Reflection.
  cairo_move_to(cr, x + 2, y + h * 0.4);
  cairo_line_to(cr, x + w * 0.4, y + 2);
  SetSource(cr, Palette::White, 0.35);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  // The sill overhangs the window by 2 on each side, directly under its bottom edge.
  FillRect(cr, x - 2, y + h, w + 4, 3, Darker(wall, 0.3));
}

// The roof's outline: a front gable, or a hipped roof seen from the eaves side.
void RoofPath(cairo_t* cr, double x, double w, double top, const HouseStyle& s, double roofH) {
  // The eaves overhang the wall by 4 on each side; a hipped roof's flat ridge is inset 10 from
  // each end.
  cairo_move_to(cr, x - 4, top);
  if (s.gableFront) {
    cairo_line_to(cr, x + w / 2, top - roofH);
  } else {
    cairo_line_to(cr, x + 10, top - roofH);
    cairo_line_to(cr, x + w - 10, top - roofH);
  }
  cairo_line_to(cr, x + w + 4, top);
  cairo_close_path(cr);
}

// Fills the roof outline, then traces it again as a clip, so the tile lines drawn straight across
// the full eaves width are cut to the roof's slopes.
void Roof(cairo_t* cr, double x, double w, double top, const HouseStyle& s, double roofH) {
  RoofPath(cr, x, w, top, s, roofH);
  FillOutlined(cr, s.roof, Darker(s.roof, 0.45));
  // Tile rows.
  cairo_save(cr);
  RoofPath(cr, x, w, top, s, roofH);
  cairo_clip(cr);
  // Tile lines every 7 units, from 6 above the eaves up towards the ridge: with roofH = 34 they
  // fall at top-6, -13, -20 and -27, and top-34 fails the strict test.
  for (double y = top - 6; y > top - roofH; y -= 7) {
    cairo_move_to(cr, x - 4, y);
    cairo_line_to(cr, x + w + 4, y);
  }
  SetSource(cr, Darker(s.roof, 0.25), 0.6);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A gabled dormer centred on cx, 22 wide, from its peak at y-4 to its sill at y+16, holding a
// 10×10 window without shutters.
void Dormer(cairo_t* cr, double cx, double y, const HouseStyle& s) {
  PolygonPath(cr, {{cx - 11, y + 16}, {cx - 11, y + 4}, {cx, y - 4}, {cx + 11, y + 4},
                   {cx + 11, y + 16}});
  FillOutlined(cr, s.wall, Darker(s.wall, 0.4), 1.2);
  Window(cr, cx - 5, y + 5, 10, 10, s.wall, false);
}

void Shopfront(Canvas& c, cairo_t* cr, double x, double w, double floorTop, const HouseStyle& s) {
  double awningTop = floorTop + 6;
  Rgb stripe = s.roof;
  // At least 4 stripes, otherwise one per 14 units of width: w = 100 gives 7, and w = 40 still
  // gives 4.
  int n = std::max(4, static_cast<int>(w / 14));
  for (int i = 0; i < n; ++i) {
    // Stripes share the width less a 4 inset on each side. Each is a trapezoid flaring by 2 at its
    // lower edge, finished by a half-circle scallop hanging below it.
    double sx = x + 4 + i * (w - 8) / n;
    PolygonPath(cr, {{sx, awningTop}, {sx + (w - 8) / n, awningTop},
                     {sx + (w - 8) / n + 2, awningTop + 16}, {sx - 2, awningTop + 16}});
    SetSource(cr, i % 2 ? Palette::Cream : stripe);
    cairo_fill(cr);
    // From 0 to π with y pointing down is the lower half of the circle, so the scallop hangs from
    // the stripe; its radius is 1 more than half the stripe width, so neighbours touch.
    cairo_arc(cr, sx + (w - 8) / n / 2, awningTop + 16, (w - 8) / n / 2 + 1, 0, M_PI);
    SetSource(cr, i % 2 ? Palette::Cream : stripe);
    cairo_fill(cr);
  }
  // One thin outline around the whole awning band ties the stripes together.
  cairo_rectangle(cr, x + 4, awningTop, w - 8, 16);
  SetSource(cr, Darker(stripe, 0.4));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // The sign is sized to the measured bold text plus 6 on each side. Its box runs from 15 above to
  // 4 below the text baseline at floorTop.
  double tw = c.TextWidth(s.shop, 12, true);
  c.RoundedRect(x + w / 2 - tw / 2 - 6, floorTop - 15, tw + 12, 19, 4);
  FillOutlined(cr, Palette::Cream, Palette::Slate, 1.2);
  c.TextCentered(s.shop, x + w / 2, floorTop, 12, Palette::Slate, true);
  // Shop window below the awning.
  double wy = awningTop + 26, wh = kStreetTop - wy - 6;
  // The shop window starts 26 below the awning top and takes 55% of the width. This leaves the
  // right side free for the door that House places at 0.72·w.
  cairo_rectangle(cr, x + 8, wy, w * 0.55, wh);
  FillOutlined(cr, Mix(Palette::Ochre, Palette::Cream, 0.5), Darker(s.wall, 0.45), 2.0);
  // Three round wares spaced 0.16·w apart sit 8 above the window's bottom; the middle one is
  // terracotta.
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, x + 16 + i * w * 0.16, wy + wh - 8, 5, 0, 2 * M_PI);
    SetSource(cr, i == 1 ? Palette::Terracotta : Mix(Palette::Ochre, Palette::Terracotta, 0.3));
    cairo_fill(cr);
  }
}

}  // namespace

// s.floors counts the ground floor. The ground floor gets the shopfront or plain windows, and
// floors 1 to floors-1 above it get the window rows.
void House(Canvas& c, double x, double w, const HouseStyle& s, Random& rnd) {
  cairo_t* cr = c.cr();
  const double floorH = 46;
  // The wall rises floors × 46 plus 8 above the street: a 3-floor house has its top at kStreetTop
  // - 146.
  double top = kStreetTop - s.floors * floorH - 8;
  cairo_rectangle(cr, x, top, w, kStreetTop - top);
  FillOutlined(cr, s.wall, Darker(s.wall, 0.45));
  // Plinth and cornice.
  FillRect(cr, x, kStreetTop - 10, w, 10, Darker(s.wall, 0.18));
  cairo_rectangle(cr, x - 2, top, w + 4, 5);
  FillOutlined(cr, Lighter(s.wall, 0.3), Darker(s.wall, 0.45), 1.0);
  // A gable's height scales with the width (w = 80 gives 44); a hipped roof is always 34 high.
  double roofH = s.gableFront ? w * 0.55 : 34;
  Roof(cr, x, w, top, s, roofH);
  if (!s.gableFront) {
    // Dormers sit 24 above the wall top and are spaced evenly. Houses over 90 wide get two, at w/3
    // and 2w/3; narrower houses get one, in the middle.
    int dormers = w > 90 ? 2 : 1;
    for (int i = 0; i < dormers; ++i) Dormer(cr, x + w * (i + 1) / (dormers + 1), top - 24, s);
    // The chimney rises 10 above the ridge and reaches 12 down into the roof.
    cairo_rectangle(cr, x + w * 0.78, top - roofH - 10, 9, 22);  // chimney
    FillOutlined(cr, Mix(Palette::Terracotta, Palette::Slate, 0.3), Palette::Slate, 1.2);
  } else {
    // A gable gets one attic window, centred, 55% of the roof height above the wall top.
    Window(cr, x + w / 2 - 6, top - roofH * 0.55, 12, 14, s.wall, false);
  }
  // One column per 30 units of width less 10, with at least 2: w = 100 gives 3.
  int cols = std::max(2, static_cast<int>((w - 10) / 30));
  // One draw decides shutters for the whole house, so every upper window matches. Shutters appear
  // only where each column is wider than 30. The draw is taken even when no window can have
  // shutters.
  bool shutters = rnd.Unit() < 0.5;
  // f = 1 is the topmost row at top + 12, and each further floor lies 46 lower.
  for (int f = 1; f < s.floors; ++f) {
    double wy = top + 12 + (f - 1) * floorH;
    for (int i = 0; i < cols; ++i) {
      // Each 14-wide window is centred in its column by subtracting half its width.
      double wx = x + (i + 0.5) * w / cols - 7;
      Window(cr, wx, wy, 14, 24, s.wall, shutters && w / cols > 30);
    }
  }
  // The ground floor starts 6 below the last upper floor band.
  double groundTop = top + (s.floors - 1) * floorH + 6;
  if (!s.shop.empty()) {
    Shopfront(c, cr, x, w, groundTop, s);
  } else {
    for (int i = 0; i < cols; ++i) {
      // The middle column stays empty; a plain house puts its door there.
      if (i == cols / 2) continue;
      Window(cr, x + (i + 0.5) * w / cols - 7, groundTop + 10, 14, 24, s.wall, false);
    }
  }
  // Door with a little arch.
  double dx = s.shop.empty() ? x + (cols / 2 + 0.5) * w / cols - 9 : x + w * 0.72;
  // The door is 18 wide. On a plain house it is centred on the skipped middle column; beside a
  // shop it stands at 0.72·w. Its arch tops out at kStreetTop - 35.
  cairo_move_to(cr, dx, kStreetTop - 2);
  cairo_line_to(cr, dx, kStreetTop - 26);
  cairo_arc(cr, dx + 9, kStreetTop - 26, 9, M_PI, 2 * M_PI);
  cairo_line_to(cr, dx + 18, kStreetTop - 2);
  cairo_close_path(cr);
  FillOutlined(cr, Mix(Palette::Terracotta, Palette::Slate, 0.5), Palette::Slate, 1.3);
  // The knob sits 14 in from the door's left edge, 17 above the street.
  cairo_arc(cr, dx + 14, kStreetTop - 17, 1.3, 0, 2 * M_PI);
  SetSource(cr, Palette::Ochre);
  cairo_fill(cr);
}

// Every background building, gable and tower is added as a sub-path of one path and filled once,
// so the whole row comes out as a single flat silhouette.
void FarRoofs(cairo_t* cr, double x0, double x1, Random& rnd) {
  Rgb haze = Mix(Mix(Palette::River, Palette::Cream, 0.5), Palette::Slate, 0.1);
  // Clears any path left from earlier drawing, so only these shapes take the haze.
  cairo_new_path(cr);
  for (double x = x0; x < x1;) {
    // Each building is 44 to 96 wide and 120 to 180 tall, standing on kStreetTop.
    double w = rnd.Range(44, 96), h = rnd.Range(120, 180);
    double y = kStreetTop - h;
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_new_sub_path(cr);
    // About 55% get a pointed gable 0.45·w high; the rest get a flat-topped hip 26 high.
    if (rnd.Unit() < 0.55) {
      cairo_move_to(cr, x - 3, y);
      cairo_line_to(cr, x + w / 2, y - w * 0.45);
      cairo_line_to(cr, x + w + 3, y);
    } else {
      cairo_move_to(cr, x - 3, y);
      cairo_line_to(cr, x + 10, y - 26);
      cairo_line_to(cr, x + w - 10, y - 26);
      cairo_line_to(cr, x + w + 3, y);
    }
    cairo_close_path(cr);
    // The tower is 16 wide and 90 tall, with a spire rising 32 more.
    if (rnd.Unit() < 0.12) {  // a slim tower now and then
      double tx = x + w / 2;
      cairo_new_sub_path(cr);
      cairo_rectangle(cr, tx - 8, y - 90, 16, 90);
      cairo_new_sub_path(cr);
      PolygonPath(cr, {{tx - 10, y - 90}, {tx, y - 122}, {tx + 10, y - 90}});
    }
    // The loop stops once x reaches x1, so the last building may run past x1.
    x += w - rnd.Range(0, 6);  // neighbours overlap: no slit of sky between them
  }
  // The rule is set explicitly because under even-odd, overlapping sub-paths would leave holes.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  SetSource(cr, haze);
  cairo_fill(cr);
}

// A 150-tall post on a 14×12 foot carries a lantern that narrows from 22 at its base to 14 at its
// top. A pointed cap in the post's iron colour crowns it.
void StreetLamp(cairo_t* cr, double x) {
  const Rgb iron = Mix(Palette::Slate, Palette::Pine, 0.25);
  FillRect(cr, x - 2.5, kStreetTop - 150, 5, 150, iron);
  FillRect(cr, x - 7, kStreetTop - 12, 14, 12, iron);
  PolygonPath(cr, {{x - 11, kStreetTop - 150}, {x + 11, kStreetTop - 150},
                   {x + 7, kStreetTop - 176}, {x - 7, kStreetTop - 176}});
  FillOutlined(cr, Lighter(Palette::Ochre, 0.55), iron, 2.0);
  PolygonPath(cr, {{x - 10, kStreetTop - 176}, {x, kStreetTop - 186}, {x + 10, kStreetTop - 176}});
  SetSource(cr, iron);
  cairo_fill(cr);
}

// The trunk tapers from 12 wide at the street to 8 at 45% of the height. The crown is four circles
// whose size and offsets are multiples of r = 0.26·height (26 for a 100-tall tree), centred around
// cy, which sits r below the nominal top.
void Tree(cairo_t* cr, double x, double height, Random& rnd) {
  const Rgb bark = Mix(Palette::Terracotta, Palette::Slate, 0.55);
  PolygonPath(cr, {{x - 6, kStreetTop}, {x - 4, kStreetTop - height * 0.45},
                   {x + 4, kStreetTop - height * 0.45}, {x + 6, kStreetTop}});
  FillOutlined(cr, bark, Darker(bark, 0.4), 1.2);
  double r = height * 0.26;
  double cy = kStreetTop - height + r;
  struct Blob {
    double dx, dy, k;
  };
  const Blob blobs[] = {{0, 0.2, 1.0}, {-0.7, 0.75, 0.8}, {0.7, 0.7, 0.85}, {0, 1.1, 0.9}};
  for (const Blob& b : blobs) {
    // A new sub-path for each circle keeps cairo_arc from joining it to the previous circle with a
    // line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + b.dx * r, cy + b.dy * r, r * b.k, 0, 2 * M_PI);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // Each tree's leaves shift up to 20% towards ochre.
  Rgb leaf = Mix(Palette::Pine, Palette::Ochre, rnd.Range(0.0, 0.2));
  // Outline stroked first and covered by the fill: only the crown's rim shows.
  SetSource(cr, Darker(leaf, 0.4));
  cairo_set_line_width(cr, 3.0);
  cairo_stroke_preserve(cr);
  SetSource(cr, leaf);
  cairo_fill(cr);
  // Five lighter dabs of radius 0.28·r, scattered more to the left and the lower part of the
  // crown.
  for (int i = 0; i < 5; ++i) {
    cairo_arc(cr, x + rnd.Range(-0.9, 0.6) * r, cy + rnd.Range(-0.1, 1.0) * r, r * 0.28, 0,
              2 * M_PI);
    SetSource(cr, Lighter(leaf, 0.2), 0.7);
    cairo_fill(cr);
  }
}

// Two legs at x-22 and x+18 hold a 56-wide seat plank 22 above the street and a back plank 12
// higher.
void Bench(cairo_t* cr, double x) {
  const Rgb wood = Mix(Palette::Terracotta, Palette::Ochre, 0.4);
  const Rgb iron = Palette::Slate;
  for (double lx : {x - 22, x + 18}) {
    FillRect(cr, lx, kStreetTop - 20, 4, 20, iron);
  }
  for (int i = 0; i < 2; ++i) {
    cairo_rectangle(cr, x - 28, kStreetTop - 22 - i * 12, 56, 5);
    FillOutlined(cr, wood, Darker(wood, 0.45), 1.0);
  }
}

// Painted back to front: nine leaf clumps, then seven petals cycling through three colours, then
// the tub, which covers their lower parts. Each call takes 41 draws from rnd.
void FlowerTub(cairo_t* cr, double x, Random& rnd) {
  for (int i = 0; i < 9; ++i) {
    double fx = x + rnd.Range(-16, 16), fy = kStreetTop - 26 - rnd.Range(0, 14);
    cairo_arc(cr, fx, fy, rnd.Range(5, 8), 0, 2 * M_PI);
    SetSource(cr, Mix(Palette::Pine, Palette::Ochre, 0.15));
    cairo_fill(cr);
  }
  const Rgb petals[] = {Palette::Terracotta, Palette::Ochre, Palette::Cream};
  for (int i = 0; i < 7; ++i) {
    cairo_arc(cr, x + rnd.Range(-14, 14), kStreetTop - 28 - rnd.Range(0, 12), 2.6, 0, 2 * M_PI);
    SetSource(cr, petals[i % 3]);
    cairo_fill(cr);
  }
  PolygonPath(cr, {{x - 20, kStreetTop - 24}, {x + 20, kStreetTop - 24}, {x + 15, kStreetTop},
                   {x - 15, kStreetTop}});
  FillOutlined(cr, Mix(Palette::Terracotta, Palette::Cream, 0.15), Darker(Palette::Terracotta, 0.4));
}

void Fountain(cairo_t* cr, double x) {
  const Rgb stone = Mix(Palette::Cream, Palette::Slate, 0.2);
  const Rgb water = Lighter(Palette::River, 0.35);
  // Jets first, the basin in front of them.
  for (int side = -1; side <= 1; side += 2) {
    // Both jets go into one path and are stroked once. Each leaves the column top at kStreetTop -
    // 74, arcs outward, and lands 36 to the side, 34 above the street, at the basin rim.
    cairo_move_to(cr, x, kStreetTop - 74);
    cairo_curve_to(cr, x + side * 14, kStreetTop - 96, x + side * 30, kStreetTop - 80,
                   x + side * 36, kStreetTop - 34);
  }
  SetSource(cr, water, 0.85);
  cairo_set_line_width(cr, 3.0);
  cairo_stroke(cr);
  // The column is 50 tall, from 76 down to 26 above the street, capped by a flat ellipse.
  cairo_rectangle(cr, x - 5, kStreetTop - 76, 10, 50);
  FillOutlined(cr, stone, Darker(stone, 0.4), 1.2);
  EllipsePath(cr, x, kStreetTop - 76, 16, 5);
  FillOutlined(cr, stone, Darker(stone, 0.4), 1.2);
  // The city's bronze pine cone crowns the column.
  EllipsePath(cr, x, kStreetTop - 92, 7, 12);
  const Rgb bronze = Mix(Palette::Ochre, Palette::Terracotta, 0.45);
  FillOutlined(cr, bronze, Darker(bronze, 0.5), 1.2);
  // Three pairs of crossed diagonals, 5 apart, score the cone's scales.
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(cr, x - 6, kStreetTop - 92 + i * 5 - 2);
    cairo_line_to(cr, x + 6, kStreetTop - 92 + i * 5 + 2);
    cairo_move_to(cr, x - 6, kStreetTop - 92 + i * 5 + 2);
    cairo_line_to(cr, x + 6, kStreetTop - 92 + i * 5 - 2);
  }
  SetSource(cr, Darker(bronze, 0.35));
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  // The basin is 96 wide and 30 tall, under a 104-wide rim, and is drawn last so it covers the
  // jets' ends.
  cairo_rectangle(cr, x - 48, kStreetTop - 30, 96, 30);
  FillOutlined(cr, stone, Darker(stone, 0.45), 1.5);
  cairo_rectangle(cr, x - 52, kStreetTop - 34, 104, 7);
  FillOutlined(cr, Lighter(stone, 0.3), Darker(stone, 0.45), 1.2);
  // A strip of water just under the rim shows the basin is full.
  FillRect(cr, x - 44, kStreetTop - 27, 88, 4, water);
}

// Two posts, a counter with eight round goods, an awning of six stripes, and a label on the
// counter front.
void MarketStall(Canvas& c, double x, Rgb stripe, const std::string& label) {
  cairo_t* cr = c.cr();
  const Rgb wood = Mix(Palette::Terracotta, Palette::Slate, 0.35);
  for (double px : {x - 40, x + 36}) {
    FillRect(cr, px, kStreetTop - 80, 4, 80, wood);
  }
  cairo_rectangle(cr, x - 44, kStreetTop - 34, 88, 34);
  FillOutlined(cr, Mix(wood, Palette::Ochre, 0.3), Darker(wood, 0.4), 1.5);
  // Goods on the counter.
  const Rgb goods[] = {Palette::Terracotta, Palette::Ochre, Palette::Pine, Palette::Terracotta};
  for (int i = 0; i < 8; ++i) {
    cairo_arc(cr, x - 36 + i * 10, kStreetTop - 38, 5, 0, 2 * M_PI);
    SetSource(cr, goods[i % 4]);
    cairo_fill(cr);
  }
  // Each stripe is a parallelogram 16 wide, slanted 8 to the right, spanning 80 to 100 above the
  // street; the stripes tile from x-48 to x+56. A half-circle scallop of radius 8 hangs below each
  // one.
  for (int i = 0; i < 6; ++i) {
    double sx = x - 48 + i * 16;
    PolygonPath(cr, {{sx, kStreetTop - 80}, {sx + 8, kStreetTop - 100}, {sx + 24, kStreetTop - 100},
                     {sx + 16, kStreetTop - 80}});
    SetSource(cr, i % 2 ? Palette::Cream : stripe);
    cairo_fill(cr);
    cairo_arc(cr, sx + 8, kStreetTop - 80, 8, 0, M_PI);
    SetSource(cr, i % 2 ? Palette::Cream : stripe);
    cairo_fill(cr);
  }
  // The label plate is sized to the bold text plus 5 on each side, with the baseline 14 below its
  // top.
  double tw = c.TextWidth(label, 12, true);
  c.RoundedRect(x - tw / 2 - 5, kStreetTop - 31, tw + 10, 18, 3);
  FillOutlined(cr, Palette::Cream, Darker(wood, 0.4), 1.0);
  c.TextCentered(label, x, kStreetTop - 17, 12, Palette::Slate, true);
}

}  // namespace LevelArt
