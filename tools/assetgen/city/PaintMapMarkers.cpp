// The marker pictures (data/marker_<type>.png): two 32 x 32 frames side by side,
// normal on the left, highlighted on the right. The map puts the centre of a frame
// on the point, so every badge is round and centred in its frame.
#include "city/PaintMapMarkers.h"

#include "kit/AssetRegistry.h"
#include "city/PaintCityScenery.h"
#include "kit/Gradient.h"

namespace {
// Each marker PNG holds two frames of this size side by side.
constexpr int kFrame = 32;

// Pictograms in unit space: the badge has radius 1, the glyph stays within 0.6.
void GlyphSight(cairo_t* cr) {  // a camera
  cairo_rectangle(cr, -0.55, -0.28, 1.1, 0.68);
  FillRect(cr, -0.22, -0.42, 0.44, 0.16, Palette::White);
  cairo_arc(cr, 0, 0.06, 0.24, 0, 2 * M_PI);
  SetSource(cr, Rgb{0.2, 0.2, 0.25});
  cairo_fill(cr);
  cairo_arc(cr, 0, 0.06, 0.12, 0, 2 * M_PI);
  SetSource(cr, Palette::White);
  cairo_fill(cr);
}

void GlyphNightlife(cairo_t* cr) {  // a cocktail glass under a crescent moon
  // The glass bowl is left on the path together with the stem.
  PolygonPath(cr, {{-0.42, -0.38}, {0.42, -0.38}, {0.0, 0.08}});
  cairo_rectangle(cr, -0.05, 0.05, 0.1, 0.34);
  FillRect(cr, -0.26, 0.36, 0.52, 0.1, Palette::White);
  cairo_arc(cr, 0.38, -0.5, 0.16, 0, 2 * M_PI);
  SetSource(cr, Palette::White);
  cairo_fill(cr);
}

void GlyphRestaurant(cairo_t* cr) {  // fork and knife
  SetSource(cr, Palette::White);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 0.13);
  cairo_move_to(cr, -0.25, -0.5);
  cairo_line_to(cr, -0.25, 0.52);
  // The handle at −0.25 doubles as the fork's middle tine; the outer tines and the crossbar are
  // added around it.
  for (double t : {-0.42, -0.08}) {
    cairo_move_to(cr, t, -0.5);
    cairo_line_to(cr, t, -0.18);
  }
  cairo_stroke(cr);
  cairo_move_to(cr, -0.42, -0.18);
  cairo_line_to(cr, -0.08, -0.18);
  cairo_set_line_width(cr, 0.14);
  cairo_stroke(cr);
  // The knife's blade is a straight edge with a curved back, stroked with the same width as the
  // crossbar.
  cairo_move_to(cr, 0.3, 0.52);
  cairo_line_to(cr, 0.3, -0.52);
  cairo_curve_to(cr, 0.5, -0.4, 0.52, -0.05, 0.36, 0.05);
  cairo_line_to(cr, 0.3, 0.05);
  cairo_stroke(cr);
}

void GlyphShop(cairo_t* cr) {  // a shopping bag
  PolygonPath(cr, {{-0.45, -0.22}, {0.45, -0.22}, {0.52, 0.5}, {-0.52, 0.5}});
  SetSource(cr, Palette::White);
  cairo_fill(cr);
  // The arc from π to 2π is the upper half-circle in cairo's y-down space, which forms the bag's
  // handle.
  cairo_arc(cr, 0, -0.22, 0.24, M_PI, 2 * M_PI);
  cairo_set_line_width(cr, 0.11);
  cairo_stroke(cr);
}

void GlyphCulture(cairo_t* cr) {  // a classical temple front
  SetSource(cr, Palette::White);
  PolygonPath(cr, {{-0.58, -0.24}, {0.0, -0.56}, {0.58, -0.24}});
  cairo_fill(cr);
  for (double x : {-0.42, -0.14, 0.14, 0.42}) cairo_rectangle(cr, x - 0.07, -0.18, 0.14, 0.54);
  cairo_rectangle(cr, -0.58, 0.4, 1.16, 0.14);
  cairo_fill(cr);
}

void GlyphLeisure(cairo_t* cr) {  // a tree
  SetSource(cr, Palette::White);
  cairo_rectangle(cr, -0.07, 0.05, 0.14, 0.5);
  cairo_fill(cr);
  PolygonPath(cr, {{0, -0.6}, {0.45, 0.18}, {-0.45, 0.18}});
  cairo_fill(cr);
}

void GlyphPanorama(cairo_t* cr) {  // an open eye over a horizon
  SetSource(cr, Palette::White);
  cairo_move_to(cr, -0.6, -0.05);
  // Two Bézier curves form an almond, filled white before the dark pupil and the horizon bar.
  cairo_curve_to(cr, -0.3, -0.5, 0.3, -0.5, 0.6, -0.05);
  cairo_curve_to(cr, 0.3, 0.4, -0.3, 0.4, -0.6, -0.05);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_arc(cr, 0, -0.05, 0.2, 0, 2 * M_PI);
  SetSource(cr, Rgb{0.2, 0.22, 0.28});
  cairo_fill(cr);
  SetSource(cr, Palette::White);
  cairo_rectangle(cr, -0.5, 0.42, 1.0, 0.1);
  cairo_fill(cr);
}
}  // namespace

// Unknown types get an empty caption.
const char* MarkerCaption(const std::string& type) {
  if (type == "sight") return "Sehenswürdigkeit";
  if (type == "nightlife") return "Nachtleben";
  if (type == "restaurant") return "Essen & Trinken";
  if (type == "shop") return "Einkaufen";
  if (type == "culture") return "Kultur";
  if (type == "leisure") return "Freizeit";
  if (type == "panorama") return "Aussicht (Panorama)";
  return "";
}

std::string MarkerFile(const std::string& type) { return "marker_" + type + ".png"; }

// Panorama and any unknown type fall through to slate.
Rgb MarkerColor(const std::string& type) {
  if (type == "sight") return Palette::Terracotta;
  if (type == "nightlife") return Rgb{0.36, 0.27, 0.55};
  if (type == "restaurant") return Darker(Palette::Ochre, 0.12);
  if (type == "shop") return Palette::River;
  if (type == "culture") return Rgb{0.12, 0.52, 0.52};
  if (type == "leisure") return Palette::Pine;
  return Palette::Slate;
}

void DrawMarkerBadge(cairo_t* cr, const std::string& type, double cx, double cy, double r,
                     bool highlighted) {
  Rgb fill = MarkerColor(type);
  if (highlighted) fill = Lighter(fill, 0.18);
  cairo_save(cr);
  cairo_arc(cr, cx + r * 0.06, cy + r * 0.1, r, 0, 2 * M_PI);  // soft drop shadow
  SetSource(cr, Rgb{0, 0, 0}, 0.28);
  cairo_fill(cr);
  if (highlighted) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetSource(cr, Palette::Ochre);
    cairo_fill(cr);
  }
  double inner = highlighted ? r * 0.86 : r;
  cairo_arc(cr, cx, cy, inner, 0, 2 * M_PI);
  SetSource(cr, Palette::White);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, inner * 0.84, 0, 2 * M_PI);
  Rgb top = Lighter(fill, 0.2), low = Darker(fill, 0.12);
  LinearGradient(cr, 0, cy - inner, 0, cy + inner, {{0, top}, {1, low}});
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r - 0.5, 0, 2 * M_PI);
  SetSource(cr, highlighted ? Darker(Palette::Ochre, 0.45) : Palette::Slate);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, inner * 0.84, inner * 0.84);
  if (type == "sight") GlyphSight(cr);
  else if (type == "nightlife") GlyphNightlife(cr);
  else if (type == "restaurant") GlyphRestaurant(cr);
  else if (type == "shop") GlyphShop(cr);
  else if (type == "culture") GlyphCulture(cr);
  else if (type == "leisure") GlyphLeisure(cr);
  else GlyphPanorama(cr);
  cairo_restore(cr);
}

// Each canvas starts fully transparent. The centres are raised by 0.5 so the highlighted badge's
// shadow fits: 15.5 + 15 + 1.5 = 32, exactly the frame's bottom edge.
REGISTER_PAINTER(MapMarkers) {
  for (const char* type : kMarkerTypes) {
    Canvas c(2 * kFrame, kFrame);
    c.Fill(Palette::White, 0.0);
    DrawMarkerBadge(c.cr(), type, kFrame / 2.0, kFrame / 2.0 - 0.5, 12.5, false);
    DrawMarkerBadge(c.cr(), type, kFrame * 1.5, kFrame / 2.0 - 0.5, 15, true);
    c.SavePng(ctx.outDir + "/data/" + MarkerFile(type));
  }
}
