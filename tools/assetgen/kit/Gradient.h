// Gradients as the current source of a cairo context: the sky, water, glows and
// shaded plates of every picture go through these.
#pragma once

#include <cairo.h>

#include <initializer_list>

#include "kit/Palette.h"

struct GradientStop {
  double offset;  // 0 .. 1 along the gradient
  Rgb colour;
  double alpha = 1.0;
};
using GradientStops = std::initializer_list<GradientStop>;

// A linear gradient from (x0, y0) to (x1, y1) as the current source.
void LinearGradient(cairo_t* cr, double x0, double y0, double x1, double y1, GradientStops stops);
// A radial gradient from the circle (cx0, cy0, r0) to the circle (cx1, cy1, r1) as the current source.
void RadialGradient(cairo_t* cr, double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                    GradientStops stops);
// A vertical linear gradient over [y0, y1] as the current source.
void VerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom);
