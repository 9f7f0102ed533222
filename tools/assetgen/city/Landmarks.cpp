#include "city/Landmarks.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "kit/Canvas.h"

// Every landmark is drawn in its own unit space: the ground line at y = 0, the
// top of the drawing at y = -100, x growing to the right. Depth recedes up and to
// the right (an oblique 3/4 view), so each building shows its front and its right
// side; side faces are darker than fronts, which reads as light from the left.
namespace {
using Pt = std::pair<double, double>;

constexpr double kDepthX = 0.55;   // screen x per unit of depth
constexpr double kDepthY = -0.35;  // screen y per unit of depth

// Palette of the five buildings: each has its own wall and roof colours so that a
// player tells them apart at a glance.
const Rgb kBrick = Mix(Palette::Terracotta, Rgb{0.62, 0.30, 0.22}, 0.5);
const Rgb kSlateRoof = Mix(Palette::Slate, Palette::River, 0.25);
const Rgb kSandstone = Mix(Palette::Cream, Palette::Ochre, 0.38);
const Rgb kCopper = Lighter(Mix(Palette::Pine, Rgb{0.25, 0.62, 0.55}, 0.55), 0.18);
const Rgb kBaroquePink = Mix(Palette::Cream, Palette::Terracotta, 0.3);
const Rgb kRoofTile = Darker(Palette::Terracotta, 0.08);
const Rgb kMuseumBlue = Lighter(Palette::River, 0.58);
const Rgb kGlass = Mix(Palette::Slate, Palette::River, 0.35);
const Rgb kStoneWhite = Mix(Palette::Cream, Palette::White, 0.6);

struct Pen {
  cairo_t* cr;
  double lw;  // outline width in unit space (about 1.3 device pixels)

  void Path(std::initializer_list<Pt> pts) const {
    bool first = true;
    for (const Pt& p : pts) {
      if (first) cairo_move_to(cr, p.first, p.second);
      else cairo_line_to(cr, p.first, p.second);
      first = false;
    }
    cairo_close_path(cr);
  }
  // Fills the current path and outlines it in a darker shade of the fill.
  void FillOutline(Rgb fill, double outlineDarkness = 0.5) const {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    FillOutlined(cr, fill, Darker(fill, outlineDarkness), lw);
  }
  void FillOnly(Rgb fill) const {
    SetSource(cr, fill);
    cairo_fill(cr);
  }
  void Line(double x0, double y0, double x1, double y1, Rgb c, double width) const {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetSource(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  }

  // A wall block: front x0..x1 from the ground y0 up to y1 (y1 < y0), and its side.
  void Block(double x0, double x1, double y0, double y1, double depth, Rgb wall) const {
    double dx = depth * kDepthX, dy = depth * kDepthY;
    Path({{x1, y0}, {x1 + dx, y0 + dy}, {x1 + dx, y1 + dy}, {x1, y1}});
    FillOutline(Darker(wall, 0.22));
    Path({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    FillOutline(wall);
  }
  // Roof whose ridge runs parallel to the front: a sloped plane seen from the
  // front and a gable triangle on the side.
  void RoofAlongFront(double x0, double x1, double y, double depth, double rise, Rgb roof,
                      Rgb wall) const {
    double dx = depth * kDepthX, dy = depth * kDepthY;
    Path({{x1, y}, {x1 + dx, y + dy}, {x1 + dx / 2, y + dy / 2 - rise}});
    FillOutline(Darker(wall, 0.22));
    Path({{x0 - 1, y + 0.5}, {x1 + 1, y + 0.5}, {x1 + dx / 2, y + dy / 2 - rise},
          {x0 + dx / 2, y + dy / 2 - rise}});
    FillOutline(roof);
  }
  // Roof whose gable faces the front: a triangle of wall and the sloped side plane.
  void RoofGableFront(double x0, double x1, double y, double depth, double rise, Rgb roof,
                      Rgb wall) const {
    double dx = depth * kDepthX, dy = depth * kDepthY, mid = (x0 + x1) / 2;
    Path({{mid, y - rise}, {x1 + 0.8, y + 0.4}, {x1 + dx + 0.8, y + dy + 0.4},
          {mid + dx, y + dy - rise}});
    FillOutline(Darker(roof, 0.12));
    Path({{x0, y}, {x1, y}, {mid, y - rise}});
    FillOutline(wall);
  }
  // A pyramid roof or spire over a square tower front x0..x1 at height y.
  void Spire(double x0, double x1, double y, double depth, double apexY, Rgb c) const {
    double dx = depth * kDepthX, dy = depth * kDepthY;
    double ax = (x0 + x1 + dx) / 2;
    Path({{x1, y}, {x1 + dx, y + dy}, {ax, apexY}});
    FillOutline(Darker(c, 0.25));
    Path({{x0 - 0.8, y}, {x1 + 0.8, y}, {ax, apexY}});
    FillOutline(c);
  }
  // Window with a round top; x is the centre, y the sill.
  // Fills the current window path with glass and strokes its frame.
  void GlassAndFrame(Rgb glass, Rgb frame) const {
    FillOutlined(cr, glass, frame, lw * 0.8);
  }
  void ArchWindow(double x, double y, double w, double h, Rgb glass, Rgb frame) const {
    double r = w / 2;
    cairo_move_to(cr, x - r, y);
    cairo_line_to(cr, x - r, y - h + r);
    cairo_arc(cr, x, y - h + r, r, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + r, y);
    cairo_close_path(cr);
    GlassAndFrame(glass, frame);
  }
  // Gothic window with a pointed top.
  void LancetWindow(double x, double y, double w, double h, Rgb glass, Rgb frame) const {
    double r = w / 2;
    cairo_move_to(cr, x - r, y);
    cairo_line_to(cr, x - r, y - h + w);
    cairo_curve_to(cr, x - r, y - h + w * 0.4, x - r * 0.3, y - h + w * 0.15, x, y - h);
    cairo_curve_to(cr, x + r * 0.3, y - h + w * 0.15, x + r, y - h + w * 0.4, x + r, y - h + w);
    cairo_line_to(cr, x + r, y);
    cairo_close_path(cr);
    GlassAndFrame(glass, frame);
  }
  void RectWindow(double x, double y, double w, double h, Rgb glass, Rgb frame) const {
    cairo_rectangle(cr, x - w / 2, y - h, w, h);
    FillOutlined(cr, glass, frame, lw * 0.8);
  }
  void Circle(double x, double y, double r, Rgb fill, double outlineDarkness = 0.5) const {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    FillOutline(fill, outlineDarkness);
  }
  // A slim cross on top of a spire or dome; (x, y) is its foot.
  void Cross(double x, double y, double h) const {
    Rgb gold = Palette::Ochre;
    Line(x, y, x, y - h, Darker(gold, 0.3), lw * 1.3);
    Line(x - h * 0.3, y - h * 0.68, x + h * 0.3, y - h * 0.68, Darker(gold, 0.3), lw * 1.1);
  }
};

// Gothic brick hall church with one tall slate spire over its west tower.
void DrawAnnakirche(const Pen& p) {
  Rgb glass = kGlass, frame = Darker(kBrick, 0.4);
  // Nave and chancel behind the tower.
  p.Block(-12, 28, 0, -36, 22, kBrick);
  p.RoofAlongFront(-12, 28, -36, 22, 22, kSlateRoof, kBrick);
  for (double wx : {-3.0, 7.0, 17.0}) p.LancetWindow(wx, -8, 5.5, 22, glass, frame);
  for (double bx : {-12.0, 2.0, 12.0, 22.0, 28.0})
    p.Line(bx, 0, bx, -36, Darker(kBrick, 0.18), p.lw * 1.4);  // buttresses
  p.Circle(28 + 6, -34, 2.6, glass);                            // rose in the side gable
  // West tower with belfry, clock and spire.
  p.Block(-31, -11, 0, -66, 10, kBrick);
  for (double y : {-22.0, -44.0}) p.Line(-31, y, -11, y, Darker(kBrick, 0.25), p.lw);
  p.LancetWindow(-24.5, -48, 3.6, 12, Palette::Slate, frame);
  p.LancetWindow(-17.5, -48, 3.6, 12, Palette::Slate, frame);
  p.Circle(-21, -57, 4.2, kStoneWhite, 0.6);
  p.Line(-21, -57, -21, -60, Palette::Slate, p.lw);
  p.Line(-21, -57, -18.8, -56, Palette::Slate, p.lw);
  p.LancetWindow(-21, -26, 4, 12, glass, frame);
  p.LancetWindow(-21, 0, 8, 14, Darker(Palette::Terracotta, 0.55), frame);  // portal
  p.Spire(-31, -11, -66, 10, -97, kSlateRoof);
  p.Cross(-18.3, -97, 4);
}

// Sandstone cathedral: a great copper dome on a drum between two front towers.
void DrawDom(const Pen& p) {
  Rgb glass = kGlass, frame = Darker(kSandstone, 0.45);
  p.Block(-36, 36, 0, -42, 24, kSandstone);
  p.RoofAlongFront(-36, 36, -42, 24, 12, kRoofTile, kSandstone);
  // Drum and dome over the crossing, centred on the roof's ridge.
  double cx = 6.6, base = -52;
  p.Block(cx - 15, cx + 15, base + 4, base - 10, 0, Darker(kSandstone, 0.05));
  for (double wx = cx - 10; wx <= cx + 10.1; wx += 5) p.ArchWindow(wx, base - 1, 2.6, 7, glass, frame);
  cairo_move_to(p.cr, cx - 17, base - 10);
  cairo_curve_to(p.cr, cx - 17, base - 26, cx - 9, base - 34, cx, base - 34);
  cairo_curve_to(p.cr, cx + 9, base - 34, cx + 17, base - 26, cx + 17, base - 10);
  cairo_close_path(p.cr);
  p.FillOutline(kCopper, 0.45);
  for (double t : {-0.55, 0.0, 0.55}) {  // ribs of the dome
    cairo_move_to(p.cr, cx + t * 17, base - 10);
    cairo_curve_to(p.cr, cx + t * 15, base - 24, cx + t * 7, base - 32, cx, base - 34);
    SetSource(p.cr, Darker(kCopper, 0.25));
    cairo_set_line_width(p.cr, p.lw * 0.8);
    cairo_stroke(p.cr);
  }
  p.Block(cx - 3, cx + 3, base - 33, base - 41, 0, kSandstone);  // lantern
  p.Spire(cx - 3.5, cx + 3.5, base - 41, 0, base - 46, kCopper);
  p.Cross(cx, base - 45.5, 5);
  // Facade: portal, rose window, side windows.
  p.ArchWindow(0, 0, 13, 22, Darker(Palette::Terracotta, 0.55), frame);
  p.Circle(0, -31, 6, glass, 0.4);
  p.Circle(0, -31, 2.2, Palette::Ochre, 0.4);
  for (double wx : {-18.0, 18.0}) p.ArchWindow(wx, -10, 6, 18, glass, frame);
  // Twin towers with small copper cupolas.
  for (double tx : {-44.0, 28.0}) {
    p.Block(tx, tx + 14, 0, -68, 10, kSandstone);
    p.Line(tx, -42, tx + 14, -42, Darker(kSandstone, 0.25), p.lw);
    p.ArchWindow(tx + 7, -50, 5, 12, Palette::Slate, frame);
    p.ArchWindow(tx + 7, -20, 4, 10, glass, frame);
    cairo_move_to(p.cr, tx - 0.5, -68);
    cairo_curve_to(p.cr, tx - 0.5, -77, tx + 14.5, -77, tx + 14.5, -68);
    cairo_close_path(p.cr);
    p.FillOutline(kCopper, 0.45);
    p.Cross(tx + 7, -75, 5);
  }
}

// Baroque church in soft pink with a curved gable and an onion-domed tower.
void DrawStUlrich(const Pen& p) {
  Rgb glass = kGlass, frame = Darker(kBaroquePink, 0.45);
  // Nave running back from the facade.
  double dx = 26 * kDepthX, dy = 26 * kDepthY;
  p.Path({{14, 0}, {14 + dx, dy}, {14 + dx, -40 + dy}, {14, -40}});
  p.FillOutline(Darker(kBaroquePink, 0.22));
  p.Path({{-4, -58}, {14, -40}, {14 + dx, -40 + dy}, {-4 + dx, -58 + dy}});
  p.FillOutline(kRoofTile);
  // Facade with volutes narrowing into a pediment.
  cairo_t* cr = p.cr;
  cairo_move_to(cr, -22, 0);
  cairo_line_to(cr, -22, -40);
  cairo_curve_to(cr, -17, -40, -13, -44, -13, -52);
  cairo_line_to(cr, -13, -58);
  cairo_line_to(cr, -4, -66);
  cairo_line_to(cr, 5, -58);
  cairo_line_to(cr, 5, -52);
  cairo_curve_to(cr, 5, -44, 9, -40, 14, -40);
  cairo_line_to(cr, 14, 0);
  cairo_close_path(cr);
  p.FillOutline(kBaroquePink);
  for (double px : {-20.5, -13.0, 5.0, 12.5}) {  // white pilasters
    cairo_rectangle(cr, px - 1.2, px < -15 || px > 10 ? -39 : -56, 2.4,
                    px < -15 || px > 10 ? 39 : 56);
    p.FillOnly(kStoneWhite);
  }
  p.Line(-22, -40, 14, -40, kStoneWhite, p.lw * 1.6);
  p.ArchWindow(-4, 0, 9, 15, Darker(Palette::Terracotta, 0.5), frame);
  p.ArchWindow(-4, -24, 6, 12, glass, frame);
  p.Circle(-4, -48, 3.4, glass, 0.5);
  for (double wx : {-17.5, 9.0}) p.ArchWindow(wx, -14, 4, 14, glass, frame);
  // Tower beside the facade.
  p.Block(16, 29, 0, -62, 10, kBaroquePink);
  p.Line(16, -40, 29, -40, kStoneWhite, p.lw * 1.4);
  p.ArchWindow(22.5, -46, 5, 12, Palette::Slate, frame);
  p.ArchWindow(22.5, -14, 4, 10, glass, frame);
  p.Circle(22.5, -28, 3.2, kStoneWhite, 0.55);
  // Onion dome: a bulb over a short neck, then a spike with the cross.
  double ox = 22.5 + 2.75, top = -62 - 1.75;
  cairo_move_to(cr, ox - 9, top + 1);
  cairo_curve_to(cr, ox - 12, top - 6, ox - 9, top - 13, ox - 2, top - 18);
  cairo_curve_to(cr, ox - 0.7, top - 19, ox - 0.5, top - 21, ox, top - 25);
  cairo_curve_to(cr, ox + 0.5, top - 21, ox + 0.7, top - 19, ox + 2, top - 18);
  cairo_curve_to(cr, ox + 9, top - 13, ox + 12, top - 6, ox + 9, top + 1);
  cairo_close_path(cr);
  p.FillOutline(kCopper, 0.45);
  cairo_move_to(cr, ox - 4, top - 3);
  cairo_curve_to(cr, ox - 5, top - 9, ox - 3, top - 13, ox - 1, top - 16);
  SetSource(p.cr, Lighter(kCopper, 0.45));
  cairo_set_line_width(cr, p.lw * 1.2);
  cairo_stroke(cr);
  p.Circle(ox, top - 27, 1.6, Palette::Ochre, 0.4);
  p.Cross(ox, top - 28.5, 8);
}

// Renaissance armoury: a long ochre hall with a tall scrolled centre gable.
void DrawZeughaus(const Pen& p) {
  Rgb glass = kGlass, frame = Darker(Palette::Ochre, 0.5);
  Rgb wall = Mix(Palette::Ochre, Palette::Cream, 0.2);
  p.Block(-55, 45, 0, -48, 22, wall);
  p.RoofAlongFront(-55, 45, -48, 22, 18, kRoofTile, wall);
  for (double y : {-17.0, -33.0, -48.0}) p.Line(-55, y, 45, y, kStoneWhite, p.lw * 1.3);
  for (double qx : {-55.0, 45.0}) {  // quoins at the corners
    for (double qy = -3; qy > -48; qy -= 6) {
      cairo_rectangle(p.cr, qx - (qx < 0 ? 0 : 3.5), qy - 3, 3.5, 3);
      p.FillOnly(kStoneWhite);
    }
  }
  for (double wx = -48; wx <= 40; wx += 9.6) {
    if (wx > -18 && wx < 8) continue;  // the gable and portal take the centre
    p.RectWindow(wx, -21, 4.8, 9, glass, frame);
    p.RectWindow(wx, -37, 4.8, 9, glass, frame);
    p.RectWindow(wx, -4, 4.8, 8, glass, frame);
  }
  // Scrolled centre gable with a statue of the city's patron on top.
  cairo_t* cr = p.cr;
  double g0 = -22, g1 = 12, gm = (g0 + g1) / 2;
  cairo_move_to(cr, g0, -48);
  cairo_line_to(cr, g0, -62);
  cairo_curve_to(cr, g0 + 6, -62, g0 + 4, -70, g0 + 7, -72);
  cairo_line_to(cr, g0 + 7, -80);
  cairo_curve_to(cr, g0 + 12, -80, g0 + 10, -87, g0 + 12, -88);
  cairo_line_to(cr, gm, -94);
  cairo_line_to(cr, g1 - 12, -88);
  cairo_curve_to(cr, g1 - 10, -87, g1 - 12, -80, g1 - 7, -80);
  cairo_line_to(cr, g1 - 7, -72);
  cairo_curve_to(cr, g1 - 4, -70, g1 - 6, -62, g1, -62);
  cairo_line_to(cr, g1, -48);
  cairo_close_path(cr);
  p.FillOutline(wall);
  p.Line(g0, -62, g1, -62, kStoneWhite, p.lw * 1.3);
  p.Line(g0 + 7, -72, g1 - 7, -72, kStoneWhite, p.lw * 1.3);
  p.Line(g0 + 12, -86, g1 - 12, -86, kStoneWhite, p.lw * 1.1);
  for (double wx : {gm - 7, gm, gm + 7}) p.RectWindow(wx, -52, 4, 8, glass, frame);
  p.RectWindow(gm - 3.5, -64, 3.4, 6, glass, frame);
  p.RectWindow(gm + 3.5, -64, 3.4, 6, glass, frame);
  p.Circle(gm, -78, 2.6, glass, 0.5);
  // Bronze statue: a figure with a raised banner.
  Rgb bronze = Mix(Palette::Pine, Palette::Slate, 0.45);
  p.Circle(gm, -98, 1.6, bronze, 0.3);
  p.Path({{gm - 2.2, -94}, {gm + 2.2, -94}, {gm + 1.4, -96.5}, {gm - 1.4, -96.5}});
  p.FillOutline(bronze, 0.3);
  p.Line(gm + 2.5, -93, gm + 2.5, -100, bronze, p.lw);
  // Portal with a stone frame and a dark wooden door.
  p.ArchWindow(gm, 0, 15, 22, kStoneWhite, Darker(Palette::Ochre, 0.45));
  p.ArchWindow(gm, 0, 11, 19, Darker(Palette::Terracotta, 0.55), Darker(Palette::Ochre, 0.5));
}

// Patrician merchant house: pale blue facade over an arcade, a corner oriel and a flag.
void DrawMaximilianmuseum(const Pen& p) {
  Rgb glass = kGlass, frame = Palette::White;
  p.Block(-50, 42, 0, -58, 20, kMuseumBlue);
  p.RoofAlongFront(-50, 42, -58, 20, 14, kSlateRoof, kMuseumBlue);
  for (double dx : {-28.0, 14.0}) {  // dormers
    double x = dx + 2.75, y = -62;
    p.Block(x - 4, x + 4, y, y - 6, 0, kMuseumBlue);
    p.RoofGableFront(x - 5, x + 5, y - 6, 3, 5, kSlateRoof, kMuseumBlue);
    p.RectWindow(x, y - 0.8, 3.6, 4.2, glass, frame);
  }
  // Flag on the ridge.
  p.Line(-3 + 5.5, -65, -3 + 5.5, -99, Palette::Slate, p.lw * 1.2);
  p.Path({{2.5, -99}, {16, -96}, {2.5, -92}});
  p.FillOutline(Palette::Terracotta, 0.35);
  // Arcade on the ground floor.
  cairo_rectangle(p.cr, -50, -18, 92, 2);
  p.FillOnly(kStoneWhite);
  for (double ax = -40; ax <= 36; ax += 15.2) p.ArchWindow(ax, 0, 10.5, 15, Darker(Palette::Slate, 0.1), Palette::White);
  // Three storeys of white-framed windows.
  for (double row : {-22.0, -34.0, -46.0})
    for (double wx = -32; wx <= 38; wx += 10)
      p.RectWindow(wx, row, 5, 8, glass, frame);
  p.Line(-50, -58, 42, -58, Palette::White, p.lw * 1.6);
  // Corner oriel with its pointed cap.
  Rgb oriel = Palette::Cream;
  p.Block(-56, -44, -22, -70, 7, oriel);
  cairo_move_to(p.cr, -56, -22);
  cairo_line_to(p.cr, -44, -22);
  cairo_line_to(p.cr, -50, -16);
  cairo_close_path(p.cr);
  p.FillOutline(oriel);
  for (double row : {-30.0, -44.0, -58.0}) p.RectWindow(-50, row, 6, 8, glass, Darker(oriel, 0.4));
  p.Spire(-56, -44, -70, 7, -88, kSlateRoof);
  p.Circle(-50 + 1.9, -89.5, 1.4, Palette::Ochre, 0.4);
}

struct Extent {
  double left, right;  // unit-space x range of the whole drawing
};

Extent ExtentOf(Landmark which) {
  switch (which) {
    case Landmark::Annakirche: return {-32, 28 + 22 * kDepthX + 1};
    case Landmark::Dom: return {-45, 36 + 24 * kDepthX + 1};
    case Landmark::StUlrich: return {-23, 29 + 10 * kDepthX + 3};
    case Landmark::Zeughaus: return {-56, 45 + 22 * kDepthX + 1};
    case Landmark::Maximilianmuseum: return {-57, 42 + 20 * kDepthX + 1};
  }
  return {-50, 50};
}
}  // namespace

double LandmarkWidth(Landmark which, double height) {
  Extent e = ExtentOf(which);
  return (e.right - e.left) / 100.0 * height;
}

void DrawLandmark(cairo_t* cr, Landmark which, double x, double baseY, double height) {
  if (height <= 0) return;
  double scale = height / 100.0;
  Extent e = ExtentOf(which);
  cairo_save(cr);
  cairo_translate(cr, x, baseY);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -(e.left + e.right) / 2, 0);
  // Outlines stay near 1.3 device pixels, thinner on tiny drawings.
  Pen pen{cr, std::clamp(height / 90.0, 0.6, 1.6) / scale};
  switch (which) {
    case Landmark::Annakirche: DrawAnnakirche(pen); break;
    case Landmark::Dom: DrawDom(pen); break;
    case Landmark::StUlrich: DrawStUlrich(pen); break;
    case Landmark::Zeughaus: DrawZeughaus(pen); break;
    case Landmark::Maximilianmuseum: DrawMaximilianmuseum(pen); break;
  }
  cairo_restore(cr);
}

namespace {
// Names and files of each landmark, in the order of the Landmark enumeration.
struct LandmarkFiles {
  const char* name;
  const char* picture;  // the quiz's picture
  const char* detail;   // the map's full-screen picture
};
constexpr LandmarkFiles kFiles[] = {
    {"Annakirche", "Annakirche.png", "bild_annakirche.png"},
    {"Dom", "Dom.png", "bild_dom.png"},
    {"St. Ulrich", "Ullrichskirche.png", "bild_ulrich.png"},
    {"Zeughaus", "Zeughaus.png", "bild_zeughaus.png"},
    {"Maximilianmuseum", "Maximilianmuseum.png", "bild_maximilianmuseum.png"},
};
const LandmarkFiles& FilesOf(Landmark which) { return kFiles[static_cast<int>(which)]; }
}  // namespace

const char* LandmarkName(Landmark which) { return FilesOf(which).name; }
const char* LandmarkPictureFile(Landmark which) { return FilesOf(which).picture; }
const char* LandmarkDetailFile(Landmark which) { return FilesOf(which).detail; }
