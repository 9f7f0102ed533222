// Gradients as the current source of a cairo context.
#include "kit/Gradient.h"

namespace {
// Adds the stops, makes the pattern the source and lets the context own it.
void UseAsSource(cairo_t* cr, cairo_pattern_t* pattern, GradientStops stops) {
  for (const GradientStop& s : stops)
    cairo_pattern_add_color_stop_rgba(pattern, s.offset, s.colour.r, s.colour.g, s.colour.b, s.alpha);
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
}
}  // namespace

void LinearGradient(cairo_t* cr, double x0, double y0, double x1, double y1, GradientStops stops) {
  UseAsSource(cr, cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

void RadialGradient(cairo_t* cr, double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                    GradientStops stops) {
  UseAsSource(cr, cairo_pattern_create_radial(cx0, cy0, r0, cx1, cy1, r1), stops);
}

void VerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
  LinearGradient(cr, 0, y0, 0, y1, {{0, top}, {1, bottom}});
}
