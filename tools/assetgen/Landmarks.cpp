/*
 * Draws each landmark as a wall rectangle under a triangular roof, sized from its aspect and
 * coloured from the Shape that ShapeOf picks. LandmarkWidth uses the same aspect, so a caller can
 * space drawings before painting them. Display names and picture file names come from two switches
 * of their own, one case per landmark.
 */
#include "Landmarks.h"

#include "Canvas.h"

// Simple first drawings; each landmark keeps its own silhouette and colours.
namespace {
struct Shape {
  double aspect;  // width / height
  Rgb wall, roof;
};

// A value outside the listed landmarks falls through to a square shape (aspect 1) in cream and
// terracotta.
Shape ShapeOf(Landmark which) {
  switch (which) {
    case Landmark::Annakirche: return {0.55, Palette::Cream, Palette::Terracotta};
    case Landmark::Dom: return {0.9, Mix(Palette::Cream, Palette::Ochre, 0.3), Palette::Pine};
    case Landmark::StUlrich: return {0.5, Palette::Cream, Palette::Pine};
    case Landmark::Zeughaus: return {1.2, Palette::Ochre, Palette::Terracotta};
    case Landmark::Maximilianmuseum: return {1.3, Lighter(Palette::River, 0.6), Palette::Slate};
  }
  return {1, Palette::Cream, Palette::Terracotta};
}
}  // namespace

double LandmarkWidth(Landmark which, double height) { return ShapeOf(which).aspect * height; }

void DrawLandmark(cairo_t* cr, Landmark which, double x, double baseY, double height) {
  Shape s = ShapeOf(which);
  double w = s.aspect * height;
  // The wall fills the lower 60% of the height, centred on x. For Zeughaus at height 100, w is
  // 120: the wall spans x-60 to x+60 and baseY-60 to baseY, and the roof apex sits at baseY-100.
  cairo_rectangle(cr, x - w / 2, baseY - height * 0.6, w, height * 0.6);
  cairo_set_source_rgb(cr, s.wall.r, s.wall.g, s.wall.b);
  cairo_fill(cr);
  cairo_move_to(cr, x - w / 2, baseY - height * 0.6);
  cairo_line_to(cr, x, baseY - height);
  cairo_line_to(cr, x + w / 2, baseY - height * 0.6);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, s.roof.r, s.roof.g, s.roof.b);
  cairo_fill(cr);
}

const char* LandmarkName(Landmark which) {
  switch (which) {
    case Landmark::Annakirche: return "Annakirche";
    case Landmark::Dom: return "Dom";
    case Landmark::StUlrich: return "St. Ulrich";
    case Landmark::Zeughaus: return "Zeughaus";
    case Landmark::Maximilianmuseum: return "Maximilianmuseum";
  }
  // An empty name for a value outside the listed landmarks.
  return "";
}

const char* LandmarkPictureFile(Landmark which) {
  switch (which) {
    case Landmark::Annakirche: return "Annakirche.png";
    case Landmark::Dom: return "Dom.png";
    // The file name here does not follow the display name; it is used exactly as written.
    case Landmark::StUlrich: return "Ullrichskirche.png";
    case Landmark::Zeughaus: return "Zeughaus.png";
    case Landmark::Maximilianmuseum: return "Maximilianmuseum.png";
  }
  return "";
}
