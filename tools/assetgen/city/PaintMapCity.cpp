// The city map: a tourist map of Dererozi, 2400 x 1800 pixels.
#include "city/PaintMapCity.h"


#include <cmath>
#include <stdexcept>

#include "kit/AssetRegistry.h"
#include "kit/Canvas.h"
#include "city/PaintCityScenery.h"

using CityPlan::Polyline;
using CityPlan::Pt;

namespace MapLayers {
namespace {
// Map colours, each mixed from two colours of the shared palette; blocks, casings, park green,
// paving and water are all used by more than one layer below.
const Rgb kPaper = Palette::Cream;
const Rgb kBlock = Mix(Palette::Cream, Palette::Ochre, 0.24);
const Rgb kOldBlock = Mix(Palette::Cream, Palette::Terracotta, 0.22);
const Rgb kCasing = Mix(Palette::Slate, Palette::Cream, 0.42);
const Rgb kParkGreen = Mix(Palette::Pine, Palette::Cream, 0.58);
const Rgb kPaving = Mix(Palette::Cream, Palette::White, 0.45);
const Rgb kWater = Mix(Palette::River, Palette::White, 0.32);

// A street grid with jittered crossings; its cells become blocks.
struct Grid {
  // Fields in brace-initialisation order: the origin crossing (ox, oy), the rotation in degrees,
  // the cell spacing along each axis, and the largest random offset of a crossing. Crossings run
  // from -nx to nx and -ny to ny, so nx = 14 and ny = 10 give 29 x 21 crossings and 28 x 20 cells.
  // The remaining fields are the seed, the lane width, the block colour and whether cells get a
  // courtyard.
  double ox, oy, angleDeg, sx, sy, jitter;
  int nx, ny;
  uint32_t seed;
  double laneWidth;
  Rgb block;
  bool courtyards;

  // The jitter generator is seeded from the grid seed and the crossing's indices, so every call
  // for the same (i, j) returns the same point. PaintGrid asks for each crossing several times,
  // for both lane directions and for up to four cells, and all of them must meet. The +100 keeps
  // negative indices apart before hashing, and the first random value is thrown away. The local
  // point (i·sx + jx, j·sy + jy) is then rotated about the origin and moved to (ox, oy): with no
  // jitter and angle 0, crossing (2, 1) with spacing 118 x 92 lands at (ox + 236, oy + 92).
  Pt At(int i, int j) const {
    double jx = 0, jy = 0;
    if (jitter > 0) {
      Random r(seed ^ (static_cast<uint32_t>(i + 100) * 73856093u) ^ (static_cast<uint32_t>(j + 100) * 19349663u));
      r.Next();
      jx = r.Uniform(-jitter, jitter);
      jy = r.Uniform(-jitter, jitter);
    }
    double a = angleDeg * M_PI / 180, lx = i * sx + jx, ly = j * sy + jy;
    return {ox + lx * std::cos(a) - ly * std::sin(a), oy + lx * std::sin(a) + ly * std::cos(a)};
  }
};

// Builds, but does not fill, a path of the quad with each corner moved toward the centroid by
// inset·1.41. On a square cell that moves each edge in by about the inset. A corner at distance
// 100 with inset 10 gets k = (100 − 14.1) / 100 ≈ 0.86. A corner nearer than 1.5·inset is pulled
// to 0.2 of its distance instead, so small cells shrink rather than turn inside out.
void Shrunk(cairo_t* cr, const std::vector<Pt>& quad, double inset) {
  double cx = 0, cy = 0;
  for (const Pt& p : quad) cx += p.first / quad.size(), cy += p.second / quad.size();
  bool first = true;
  for (const Pt& p : quad) {
    double dx = p.first - cx, dy = p.second - cy, d = std::hypot(dx, dy);
    double k = d > inset * 1.5 ? (d - inset * 1.41) / d : 0.2;
    if (first) cairo_move_to(cr, cx + dx * k, cy + dy * k);
    else cairo_line_to(cr, cx + dx * k, cy + dy * k);
    first = false;
  }
  cairo_close_path(cr);
}

// Each lane pass puts every row and every column into one path and strokes it once: first a casing
// 2.5 wider, then the white lane on top. Every block is drawn after both passes, so blocks cover
// the lanes' edges.
void PaintGrid(cairo_t* cr, const Grid& g) {
  // Lanes first (casing, then white), then the blocks between them.
  for (int pass = 0; pass < 2; ++pass) {
    SetSource(cr, pass == 0 ? kCasing : Palette::White);
    cairo_set_line_width(cr, pass == 0 ? g.laneWidth + 2.5 : g.laneWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int j = -g.ny; j <= g.ny; ++j) {
      for (int i = -g.nx; i <= g.nx; ++i) {
        Pt p = g.At(i, j);
        if (i == -g.nx) cairo_move_to(cr, p.first, p.second);
        else cairo_line_to(cr, p.first, p.second);
      }
    }
    for (int i = -g.nx; i <= g.nx; ++i) {
      for (int j = -g.ny; j <= g.ny; ++j) {
        Pt p = g.At(i, j);
        if (j == -g.ny) cairo_move_to(cr, p.first, p.second);
        else cairo_line_to(cr, p.first, p.second);
      }
    }
    cairo_stroke(cr);
  }
  // The order of Below calls fixes which cells turn green or get yards. Adding or reordering a
  // draw changes every later block.
  Random rnd(g.seed);
  for (int j = -g.ny; j < g.ny; ++j) {
    for (int i = -g.nx; i < g.nx; ++i) {
      std::vector<Pt> quad = {g.At(i, j), g.At(i + 1, j), g.At(i + 1, j + 1), g.At(i, j + 1)};
      // Because of the short-circuit, a courtyard grid never draws from rnd. In other grids about
      // 5 in 100 cells become small parks.
      bool green = !g.courtyards && rnd.Below(100) < 5;
      Shrunk(cr, quad, g.laneWidth / 2 + 3);
      FillOutlined(cr, green ? kParkGreen : g.block, Darker(green ? kParkGreen : g.block, 0.16), 1.2);
      if (g.courtyards) {
        // A courtyard is an inner hole set in by 0.3 of the smaller spacing and filled lighter
        // than the block.
        Shrunk(cr, quad, std::min(g.sx, g.sy) * 0.3);
        SetSource(cr, Lighter(g.block, 0.35));
        cairo_fill(cr);
      } else if (!green && rnd.Below(100) < 70) {
        // Perimeter blocks of the newer districts: a ring of houses round a yard.
        Shrunk(cr, quad, g.laneWidth / 2 + 3 + std::min(g.sx, g.sy) * 0.17);
        FillOutlined(cr, Lighter(g.block, 0.3), Darker(g.block, 0.08), 1);
      }
    }
  }
}

// The railway on its embankment east of the Bahnhofsviertel.
const Polyline& RailLine() {
  // Built once and shared by Railway and the railway bridge in Water. Its ends at y = −20 and y =
  // 1820 lie beyond the map's top and bottom edges.
  static const Polyline rail = CityPlan::Smooth({{2186, -20}, {2170, 560}, {2150, 1100}, {2110, 1820}}, 8);
  return rail;
}

// Declared here because Ground calls it before its definition further down.
void Railway(cairo_t* cr);

// The first road's points are closed back along the river. Points are appended from the last
// point's x up to the first point's x, every 30 px and 62 px above the river line. This needs the
// road to end west of where it starts: with ends at x 700 and 1000 it adds 11 points, and with the
// ends the other way round it adds none.
Polyline OldTownOutline() {
  Polyline p = CityPlan::Roads()[0].points;  // the Wallring, closed along the Velmkai
  for (double x = p.back().first; x <= p.front().first; x += 30) p.push_back({x, CityPlan::RiverY(x) - 62});
  return p;
}

// Traces a region from an outside corner, along the whole river line, to the opposite outside
// corner. With north set, both corners are above the map. Only the path is built; the caller
// clips.
void ClipNorthOfRiver(cairo_t* cr, bool north) {
  cairo_move_to(cr, -10, north ? -10 : CityPlan::kMapHeight + 10);
  for (const Pt& p : CityPlan::RiverLine()) cairo_line_to(cr, p.first, p.second);
  cairo_line_to(cr, CityPlan::kMapWidth + 10, north ? -10 : CityPlan::kMapHeight + 10);
  cairo_close_path(cr);
}

// Trees are scattered over the outline's bounding box, and the clip hides those outside the
// outline. count therefore includes the hidden trees. Each tree is a faint offset shadow disc
// under a crown of randomly varied pine green.
void ParkTrees(cairo_t* cr, const Polyline& outline, uint32_t seed, int count) {
  double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
  for (const Pt& p : outline) {
    x0 = std::min(x0, p.first), x1 = std::max(x1, p.first);
    y0 = std::min(y0, p.second), y1 = std::max(y1, p.second);
  }
  cairo_save(cr);
  TracePolyline(cr, outline, true);
  cairo_clip(cr);
  Random rnd(seed);
  for (int i = 0; i < count; ++i) {
    double x = rnd.Uniform(x0, x1), y = rnd.Uniform(y0, y1), r = rnd.Uniform(5, 9);
    cairo_arc(cr, x + 1.5, y + 2, r, 0, 2 * M_PI);
    SetSource(cr, Rgb{0.18, 0.3, 0.2}, 0.25);
    cairo_fill(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    SetSource(cr, Mix(Palette::Pine, Palette::Cream, rnd.Uniform(0.15, 0.35)));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}
// The Rosenhügel: contour rings up to the summit.
void HillContours(cairo_t* cr) {
  // Four rings drawn largest first, each 48 px smaller in radius, 6 px higher and a little more
  // ochre. k = 1 gives radius 182 centred at y 1434; k = 4 gives radius 38 at y 1416.
  for (int k = 1; k <= 4; ++k) {
    cairo_arc(cr, 1950, 1440 - k * 6, 230 - k * 48, 0, 2 * M_PI);
    FillOutlined(cr, Mix(kParkGreen, Palette::Ochre, 0.1 * k), Darker(kParkGreen, 0.25), 1);
  }
}
}  // namespace

void TracePolyline(cairo_t* cr, const Polyline& p, bool close) {
  for (size_t i = 0; i < p.size(); ++i) {
    if (i == 0) cairo_move_to(cr, p[i].first, p[i].second);
    else cairo_line_to(cr, p[i].first, p[i].second);
  }
  if (close) cairo_close_path(cr);
}

void Ground(cairo_t* cr) {
  SetSource(cr, kPaper);
  cairo_paint(cr);
  Polyline old = OldTownOutline();
  // Each half of the city is clipped to its side of the river. The clip path also contains the
  // ellipse, and under the even-odd rule only points covered by exactly one of the two shapes stay
  // inside.
  for (bool north : {true, false}) {
    cairo_save(cr);
    ClipNorthOfRiver(cr, north);
    TracePolyline(cr, CityPlan::Ellipse(1.1), true);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    Grid g = north ? Grid{800, 640, -3, 118, 92, 4, 14, 10, 11, 10, kBlock, false}
                   : Grid{900, 1300, 2.5, 126, 100, 4, 14, 10, 23, 10, kBlock, false};
    PaintGrid(cr, g);
    cairo_restore(cr);
  }
  // The old town's fill is kept as its clip, so its finer, courtyard grid replaces the outer grids
  // inside the outline.
  cairo_save(cr);
  TracePolyline(cr, old, true);
  SetSource(cr, Lighter(kOldBlock, 0.4));
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  PaintGrid(cr, Grid{800, 640, 9, 62, 56, 13, 10, 9, 7, 7, kOldBlock, true});
  cairo_restore(cr);
  // The Wallanlagen: a green belt where the city wall stood.
  Polyline belt;
  // The belt is the first road pushed outward from the old-town centre, by 1.085 across and 1.1
  // down. Only points above y = 960 are kept, so the belt is an open arc.
  for (const Pt& p : CityPlan::Roads()[0].points) {
    double dx = p.first - CityPlan::kOldTownX, dy = p.second - CityPlan::kOldTownY;
    if (p.second < 960) belt.push_back({CityPlan::kOldTownX + dx * 1.085, CityPlan::kOldTownY + dy * 1.1});
  }
  // The 76 px dark stroke under a 72 px green one leaves a 2 px edge on each side.
  SetSource(cr, Darker(kParkGreen, 0.12));
  cairo_set_line_width(cr, 76);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  TracePolyline(cr, belt, false);
  cairo_stroke_preserve(cr);
  SetSource(cr, kParkGreen);
  cairo_set_line_width(cr, 72);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  SetSource(cr, Mix(Palette::Pine, Palette::Cream, 0.28));
  for (size_t i = 0; i < belt.size(); i += 1) {  // a double row of trees along the belt
    // For x, k / 1.085 puts the two tree rows at 1.045 and 1.125 times the road's offset from the
    // centre, one row on each side of the belt's middle line.
    for (double k : {1.045, 1.125}) {
      double x = CityPlan::kOldTownX + (belt[i].first - CityPlan::kOldTownX) * k / 1.085;
      double y = CityPlan::kOldTownY + (belt[i].second - CityPlan::kOldTownY) * k / 1.085;
      cairo_arc(cr, x, y, 7, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  }
  // The seed counts up, so each park gets its own tree layout. The contours sit between the park's
  // fill and its trees.
  uint32_t seed = 5;
  for (const CityPlan::Area& park : CityPlan::Parks()) {
    TracePolyline(cr, park.outline, true);
    FillOutlined(cr, kParkGreen, Darker(kParkGreen, 0.3), 2);
    if (park.name == "Rosenhügel") HillContours(cr);
    ParkTrees(cr, park.outline, seed++, park.name == "Velmauen" ? 70 : 55);
  }
  // Ponds: the Schwanenteich in the Stadtgarten and the pools of the Freibad.
  EllipsePath(cr, 1430, 390, 62, 34);
  FillOutlined(cr, kWater, Palette::River, 2);
  for (const auto& pool : {std::pair<double, double>{250, 1390}, {330, 1440}}) {
    cairo_rectangle(cr, pool.first, pool.second, 70, 34);
    FillOutlined(cr, Lighter(Palette::River, 0.45), Palette::White, 3);
  }
  for (const CityPlan::Area& sq : CityPlan::Squares()) {
    TracePolyline(cr, sq.outline, true);
    FillOutlined(cr, kPaving, kCasing, 1.5);
  }
  // The station building between its forecourt and the tracks.
  cairo_rectangle(cr, 2142, 488, 20, 140);
  // The tracks come last in Ground, so road strokes painted by Roads cover them at crossings.
  FillOutlined(cr, Mix(Palette::Terracotta, Palette::Cream, 0.35), Palette::Slate, 1.5);
  Railway(cr);
}

namespace {
// A slate bed under a thinner white line dashed 14 on and 10 off. The dash is reset afterwards
// because dashes persist on the context.
void Railway(cairo_t* cr) {
  const Polyline& rail = RailLine();
  TracePolyline(cr, rail, false);
  SetSource(cr, Palette::Slate);
  cairo_set_line_width(cr, 7);
  cairo_stroke_preserve(cr);
  double dash[] = {14, 10};
  cairo_set_dash(cr, dash, 2, 0);
  SetSource(cr, Palette::White);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}
}  // namespace

void Roads(cairo_t* cr) {
  // Widths by road class; 10 is used for any value outside the four cases.
  auto width = [](CityPlan::RoadClass k) {
    switch (k) {
      case CityPlan::RoadClass::Main: return 26.0;
      case CityPlan::RoadClass::Secondary: return 18.0;
      case CityPlan::RoadClass::Lane: return 9.0;
      case CityPlan::RoadClass::Path: return 4.0;
    }
    return 10.0;
  };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const auto& road : CityPlan::Roads()) {  // footpaths: dashed, no casing
    if (road.kind != CityPlan::RoadClass::Path) continue;
    double dash[] = {9, 6};
    cairo_set_dash(cr, dash, 2, 0);
    TracePolyline(cr, road.points, false);
    SetSource(cr, Mix(Palette::Ochre, Palette::Cream, 0.35));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  // All casings (pass 0) go down before any white fill (pass 1), so crossing roads merge without
  // casing lines across the junction. Within each pass main roads come after secondary ones and
  // lie on top of them.
  for (int pass = 0; pass < 2; ++pass) {
    for (CityPlan::RoadClass k : {CityPlan::RoadClass::Secondary, CityPlan::RoadClass::Main}) {
      for (const auto& road : CityPlan::Roads()) {
        if (road.kind != k) continue;
        TracePolyline(cr, road.points, false);
        SetSource(cr, pass == 0 ? Palette::Slate : Palette::White);
        // The casing colour is a translucent dark at alpha 0.75.
        if (pass == 0) SetSource(cr, Rgb{0.18, 0.2, 0.25}, 0.75);
        cairo_set_line_width(cr, width(k) + (pass == 0 ? 4 : 0));
        cairo_stroke(cr);
      }
    }
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void Water(cairo_t* cr) {
  const Polyline& river = CityPlan::RiverLine();
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // One path is stroked three times: a darker bank 4 px wider, the water itself, then a thin
  // dashed light line down the middle.
  TracePolyline(cr, river, false);
  SetSource(cr, Darker(Palette::River, 0.1));
  cairo_set_line_width(cr, CityPlan::kRiverWidth + 4);
  cairo_stroke_preserve(cr);
  SetSource(cr, kWater);
  cairo_set_line_width(cr, CityPlan::kRiverWidth);
  cairo_stroke_preserve(cr);
  SetSource(cr, Rgb{1, 1, 1}, 0.35);  // a light current down the middle
  double dash[] = {40, 70};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  for (const CityPlan::Bridge& b : CityPlan::Bridges()) {
    double yc = CityPlan::RiverY(b.x), half = CityPlan::kRiverWidth / 2 + 20;
    if (b.stone) {
      // Piers are spaced 11 px apart across the river, and any more than 3 px inside a bank is
      // skipped. A river width of 60 gives a limit of 27, which keeps k from −2 to 2.
      for (int k = -3; k <= 3; ++k) {  // piers of the seven arches
        double y = yc + k * 11;
        if (std::fabs(y - yc) > CityPlan::kRiverWidth / 2 - 3) continue;
        EllipsePath(cr, b.x, y, b.width / 2 + 9, 4);
        SetSource(cr, Mix(Palette::Ochre, Palette::Slate, 0.3));
        cairo_fill(cr);
      }
    }
    // Each deck spans the river plus 20 px onto each bank, and its outer rectangle is 3 px wider
    // on each side to form the rim.
    FillRect(cr, b.x - b.width / 2 - 3, yc - half, b.width + 6, 2 * half,
             b.stone ? Mix(Palette::Ochre, Palette::Slate, 0.35) : Palette::Slate);
    FillRect(cr, b.x - b.width / 2, yc - half, b.width, 2 * half,
             b.stone ? Mix(Palette::Cream, Palette::Ochre, 0.3) : Palette::White);
  }
  // The railway bridge: the tracks again over a steel deck where they cross.
  cairo_save(cr);
  // The river strokes have covered the tracks, so they are redrawn only inside a box around the
  // crossing near x = 2150. The box reaches 14 px past each bank and sits on a 16 px slate deck.
  cairo_rectangle(cr, 2080, CityPlan::RiverY(2150) - CityPlan::kRiverWidth / 2 - 14, 140,
                  CityPlan::kRiverWidth + 28);
  cairo_clip(cr);
  TracePolyline(cr, RailLine(), false);
  SetSource(cr, Palette::Slate);
  cairo_set_line_width(cr, 16);
  cairo_stroke(cr);
  Railway(cr);
  cairo_restore(cr);
}
}  // namespace MapLayers

// Layers paint over one another in this order. Buildings throws before the PNG is saved when the
// landmark points are incomplete.
REGISTER_PAINTER(StadtplanMap) {
  std::vector<MapPoint> points = ReadMapPoints(ctx.dataDir);
  Canvas c(CityPlan::kMapWidth, CityPlan::kMapHeight);
  cairo_t* cr = c.cr();
  MapLayers::Ground(cr);
  MapLayers::Roads(cr);
  MapLayers::Water(cr);
  MapLayers::Buildings(cr, points);
  MapLayers::Names(cr);
  MapLayers::Furniture(cr);
  c.SavePng(ctx.outDir + "/images/stadtplan.png");
}
