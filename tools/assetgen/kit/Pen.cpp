// The pen: colours, outlines, filled boxes and the common paths (rounded boxes, ellipses, polygons).
#include "kit/Pen.h"

void SetSource(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void FillOutlined(cairo_t* cr, Rgb fill, Rgb line, double width) {
  SetSource(cr, fill);
  // The preserve variant keeps the path so the stroke outlines the same shape; the stroke then
  // uses the path up.
  cairo_fill_preserve(cr);
  SetSource(cr, line);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Starting a new sub-path stops the first arc from joining the current point with a line; the
  // corners then run clockwise from the top right.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void RoundedPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Clears any earlier path first, so only this rectangle gets filled or stroked.
  cairo_new_path(cr);
  RoundedRectPath(cr, x, y, w, h, r);
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // The save and restore undo only the translate and scale; the unit circle stays in the path at
  // the scaled size, and later strokes keep an unscaled line width.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void PolygonPath(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
  bool first = true;
  for (const auto& [x, y] : points) {
    // The first point starts the polygon and each later point adds an edge; the close adds the
    // last edge back to the start.
    if (first) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
    first = false;
  }
  cairo_close_path(cr);
}

void FillRect(cairo_t* cr, double x, double y, double w, double h, Rgb c, double alpha) {
  cairo_rectangle(cr, x, y, w, h);
  SetSource(cr, c, alpha);
  cairo_fill(cr);
}
