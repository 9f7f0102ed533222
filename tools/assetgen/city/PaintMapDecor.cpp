// The city map's buildings, names and furniture (frame, compass, title and legend).
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "kit/Canvas.h"
#include "city/Landmarks.h"
#include "city/PaintCityScenery.h"
#include "city/PaintMapCity.h"
#include "city/PaintMapMarkers.h"

using CityPlan::Polyline;
using CityPlan::Pt;

namespace MapLayers {
namespace {
// Heights of the small 3/4 drawings on the map: big enough to recognise, small
// enough to leave the streets around them readable.
double MapHeight(Landmark l) {
  // Any value outside the five cases gets 100.
  switch (l) {
    case Landmark::Dom: return 118;
    case Landmark::Annakirche: return 112;
    case Landmark::StUlrich: return 100;
    case Landmark::Zeughaus: return 96;
    case Landmark::Maximilianmuseum: return 88;
  }
  return 100;
}

// The Zapfenbrunnen at map scale: a plain column, thin lines.
constexpr FountainShape kMapFountain{22, 9, 5, 26, 5, 8, 7, 1.5, 1, 0.2, false, 0.4};

// Position and direction at fraction t of a polyline's length.
void AlongPolyline(const Polyline& p, double t, double& x, double& y, double& angleDeg) {
  // The full length is measured, then segments are walked until the remaining distance fits. For
  // segments 30 and 70 long at t = 0.5, 50 is wanted: 30 is used up by the first segment, leaving
  // 20, which lands at k = 20/70 on the second. The last segment absorbs any excess, so t above 1
  // stops at the end. A polyline with fewer than two points leaves the outputs untouched.
  double total = 0;
  for (size_t i = 0; i + 1 < p.size(); ++i)
    total += std::hypot(p[i + 1].first - p[i].first, p[i + 1].second - p[i].second);
  double want = total * t;
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    double dx = p[i + 1].first - p[i].first, dy = p[i + 1].second - p[i].second, len = std::hypot(dx, dy);
    if (want <= len || i + 2 == p.size()) {
      double k = len > 0 ? std::min(1.0, want / len) : 0;
      x = p[i].first + dx * k;
      y = p[i].second + dy * k;
      angleDeg = std::atan2(dy, dx) * 180 / M_PI;
      // The angle is folded into −90..90 so that labels never read upside down: a segment pointing
      // left (180°) gives 0.
      if (angleDeg > 90) angleDeg -= 180;
      if (angleDeg < -90) angleDeg += 180;
      return;
    }
    want -= len;
  }
}
}  // namespace

// The label is centred on (cx, cy) in its own rotated frame. The baseline at 0.36·size below the
// centre roughly centres capitals vertically. A translucent white stroke of the glyph outlines,
// halo wide, goes under the fill; halo 0 skips it. Save and restore keep the rotation and font
// from leaking.
void HaloText(cairo_t* cr, const std::string& utf8, double cx, double cy, double size, double angleDeg,
              bool bold, Rgb colour, double halo) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angleDeg * M_PI / 180);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, utf8.c_str(), &ext);
  cairo_move_to(cr, -ext.x_advance / 2, size * 0.36);
  cairo_text_path(cr, utf8.c_str());
  if (halo > 0) {
    SetSource(cr, Rgb{1, 1, 1}, 0.9);
    cairo_set_line_width(cr, halo);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  SetSource(cr, colour);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Buildings(cairo_t* cr, const std::vector<MapPoint>& points) {
  std::vector<const MapPoint*> order;
  for (const MapPoint& p : points) order.push_back(&p);
  // Points lower on the map are drawn later, so their pictures overlap those above. The stable
  // sort keeps file order for equal y.
  std::stable_sort(order.begin(), order.end(), [](const MapPoint* a, const MapPoint* b) { return a->y < b->y; });
  // Venues stand on a building tinted in their category's colour, so a point sits
  // on its house even while its marker is filtered out. Streets get no house.
  for (const MapPoint* p : order) {
    bool venue = p->type == "restaurant" || p->type == "nightlife" || p->type == "shop" || p->type == "culture";
    bool street = p->title.find("gasse") != std::string::npos || p->title.find("straße") != std::string::npos;
    bool landmark = false;
    for (Landmark l : kAllLandmarks) landmark = landmark || p->picture == LandmarkDetailFile(l);
    // Only the four venue types get a house. Titles containing "gasse" or "straße", and points
    // whose picture is a landmark's detail file, are skipped.
    if (!venue || street || landmark) continue;
    // Clears any leftover path so that only the rounded rectangle is filled.
    cairo_new_path(cr);
    double w = 40, h = 30, r = 5, x = p->x - w / 2, y = p->y - h / 2;
    RoundedRectPath(cr, x, y, w, h, r);
    Rgb c = Mix(MarkerColor(p->type), Palette::Cream, 0.55);
    FillOutlined(cr, c, Darker(c, 0.35), 1.5);
  }
  // found counts every match of a point's picture to a landmark file. The check wants exactly 5,
  // so a missing or a duplicated landmark point both throw.
  int found = 0;
  for (const MapPoint* p : order) {
    for (Landmark l : kAllLandmarks) {
      if (p->picture != LandmarkDetailFile(l)) continue;
      double h = MapHeight(l);
      DrawGroundShadow(cr, p->x, p->y + 9, LandmarkWidth(l, h) * 0.6);
      DrawLandmark(cr, l, p->x, p->y + 8, h);
      ++found;
    }
    // rfind(…, 0) == 0 tests whether the title starts with the word.
    if (p->title.rfind("Rathaus", 0) == 0) {
      DrawGroundShadow(cr, p->x, p->y + 9, 50);
      DrawRathaus(cr, p->x, p->y + 8, 72);
    } else if (p->title.rfind("Aussichtsturm", 0) == 0) {
      DrawGroundShadow(cr, p->x, p->y + 9, 24);
      DrawLookoutTower(cr, p->x, p->y + 8, 92);
    } else if (p->title.rfind("Zapfenbrunnen", 0) == 0) {
      DrawFountain(cr, p->x, p->y + 6, kMapFountain);
    }
  }
  if (found != 5) throw std::runtime_error("map.xml must hold one point for each of the five landmarks");
}

void Names(cairo_t* cr) {
  const Rgb slate = Palette::Slate;
  for (const CityPlan::Label& l : CityPlan::DistrictLabels()) {
    cairo_save(cr);
    cairo_translate(cr, l.pos.first, l.pos.second);
    cairo_rotate(cr, l.angle * M_PI / 180);
    std::string spaced;  // letter-spaced capitals, the classic district style
    for (size_t i = 0; i < l.text.size(); ++i) {
      spaced += l.text[i];
      // A space follows each byte except the last and except a UTF-8 lead byte (top bits 11), so a
      // two-byte letter stays whole: "MÜ" becomes "M Ü".
      if ((l.text[i] & 0xC0) != 0xC0 && i + 1 < l.text.size()) spaced += ' ';
    }
    HaloText(cr, spaced, 0, 0, l.size, 0, true, Rgb{0.33, 0.3, 0.3}, 5);
    cairo_restore(cr);
  }
  for (const auto& road : CityPlan::Roads()) {
    if (road.name.empty()) continue;
    double x = 0, y = 0, a = 0;
    AlongPolyline(road.points, road.labelAt, x, y, a);
    // Main roads get bold names without a halo; the others get regular weight with a 4 px halo.
    bool main = road.kind == CityPlan::RoadClass::Main;
    HaloText(cr, road.name, x, y, 16, a, main, slate, main ? 0 : 4);
  }
  for (const CityPlan::Area& park : CityPlan::Parks())
    HaloText(cr, park.name, park.labelPos.first, park.labelPos.second, 20, 0, true, Rgb{0.18, 0.36, 0.24}, 4);
  HaloText(cr, "Wallanlagen", 318, 420, 17, -62, true, Rgb{0.18, 0.36, 0.24}, 4);
  HaloText(cr, "Schwanenteich", 1430, 438, 15, 0, false, Rgb{0.2, 0.4, 0.62}, 4);
  HaloText(cr, "Freibad", 322, 1500, 16, 0, true, Rgb{0.2, 0.4, 0.62}, 4);
  for (const CityPlan::Area& sq : CityPlan::Squares())
    if (!sq.name.empty())
      HaloText(cr, sq.name, sq.labelPos.first, sq.labelPos.second, 15, 0, true, Rgb{0.4, 0.3, 0.22}, 4);
  HaloText(cr, "Hauptbahnhof", 2085, 628, 16, 0, true, slate, 4);
  const Rgb deep = Darker(Palette::River, 0.3);
  for (double x : {120.0, 1150.0, 1880.0, 2330.0}) {
    // The river name follows the river's slope, measured over 20 px on each side. It is drawn
    // without a halo.
    double a = std::atan2(CityPlan::RiverY(x + 20) - CityPlan::RiverY(x - 20), 40) * 180 / M_PI;
    cairo_save(cr);
    cairo_translate(cr, x, CityPlan::RiverY(x));
    cairo_rotate(cr, a * M_PI / 180);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_OBLIQUE, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 26);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, "V e l m", &ext);
    cairo_move_to(cr, -ext.x_advance / 2, 9);
    SetSource(cr, deep);
    cairo_show_text(cr, "V e l m");
    cairo_restore(cr);
  }
  // Bridges west of x = 500 are labelled 82 px to their left; the rest 100 px to their right and 2
  // px higher.
  for (const CityPlan::Bridge& b : CityPlan::Bridges())
    HaloText(cr, b.name, b.x + (b.x < 500 ? -82 : 100), CityPlan::RiverY(b.x) - (b.x < 500 ? 0 : 2), 15, 0, true,
             deep, 4);
}

void Furniture(cairo_t* cr) {
  // Frame.
  cairo_rectangle(cr, 6, 6, CityPlan::kMapWidth - 12, CityPlan::kMapHeight - 12);
  SetSource(cr, Palette::Slate);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_rectangle(cr, 12, 12, CityPlan::kMapWidth - 24, CityPlan::kMapHeight - 24);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Compass rose.
  double cx = 2300, cy = 300;
  cairo_arc(cr, cx, cy, 46, 0, 2 * M_PI);
  SetSource(cr, Rgb{1, 1, 1}, 0.85);
  cairo_fill_preserve(cr);
  SetSource(cr, Palette::Slate);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Four points, each made of two triangles with a light and a dark half. k = 0 gives angle −π/2,
  // which points up the page, and is drawn in terracotta.
  for (int k = 0; k < 4; ++k) {
    double a = k * M_PI / 2 - M_PI / 2;
    for (int side = -1; side <= 1; side += 2) {
      PolygonPath(cr, {{cx, cy}, {cx + 38 * std::cos(a), cy + 38 * std::sin(a)},
                       {cx + 9 * std::cos(a + side * M_PI / 4), cy + 9 * std::sin(a + side * M_PI / 4)}});
      SetSource(cr, side < 0 ? (k == 0 ? Palette::Terracotta : Palette::Slate)
                                : (k == 0 ? Lighter(Palette::Terracotta, 0.35) : Lighter(Palette::Slate, 0.5)));
      cairo_fill(cr);
    }
  }
  HaloText(cr, "N", cx, cy - 62, 20, 0, true, Rgb{0.78, 0.33, 0.24}, 4);
  // Title cartouche with the legend of the markers and a scale bar.
  double x = 26, y = 26, w = 470, h = 212;
  cairo_new_path(cr);
  FillRect(cr, x + 4, y + 5, w, h, Rgb{0, 0, 0}, 0.18);
  cairo_rectangle(cr, x, y, w, h);
  FillOutlined(cr, Lighter(Palette::Cream, 0.4), Palette::Slate, 2);
  FillRect(cr, x, y, w, 56, Palette::Terracotta);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 30);
  SetSource(cr, Palette::White);
  cairo_move_to(cr, x + 18, y + 39);
  cairo_show_text(cr, "Dererozi");
  cairo_set_font_size(cr, 16);
  cairo_move_to(cr, x + 190, y + 36);
  cairo_show_text(cr, "Stadtplan für Besucher");
  int i = 0;
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  for (const char* type : kMarkerTypes) {
    // Two columns 225 apart and rows 30 apart: the fourth type (i = 3) goes in the right column,
    // second row, at (x + 253, y + 112).
    double lx = x + 28 + (i % 2) * 225, ly = y + 82 + (i / 2) * 30;
    DrawMarkerBadge(cr, type, lx, ly, 11, false);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 16);
    SetSource(cr, Palette::Slate);
    cairo_move_to(cr, lx + 20, ly + 6);
    cairo_show_text(cr, MarkerCaption(type));
    ++i;
  }
  // Four 50 px blocks in alternating slate and white make the 200 px bar, so each block is 125 m.
  double sx = x + 253, sy = y + 178;  // 200 px stand for 500 m
  for (int k = 0; k < 4; ++k) {
    FillRect(cr, sx + k * 50, sy, 50, 8, k % 2 ? Palette::White : Palette::Slate);
  }
  cairo_rectangle(cr, sx, sy, 200, 8);
  SetSource(cr, Palette::Slate);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_set_font_size(cr, 14);
  cairo_move_to(cr, sx - 4, sy + 24);
  cairo_show_text(cr, "0");
  cairo_move_to(cr, sx + 170, sy + 24);
  cairo_show_text(cr, "500 m");
}
}  // namespace MapLayers
