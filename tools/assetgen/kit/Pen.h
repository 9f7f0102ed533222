// The pen: colours, outlines and the common paths (rounded boxes, ellipses,
// polygons) on a cairo context. Every picture sets its colours through
// SetSource, so one palette colour is one call.
#pragma once

#include <cairo.h>

#include <cmath>
#include <initializer_list>
#include <utility>

#include "kit/Palette.h"

// The colour, with the given opacity, as the current source.
void SetSource(cairo_t* cr, Rgb c, double alpha = 1.0);
// Fills the current path in `fill`, then strokes it in `line` at `width`.
void FillOutlined(cairo_t* cr, Rgb fill, Rgb line, double width = 1.5);
// Adds a closed rounded rectangle to the current path (as a new sub-path).
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
// The path of a rounded rectangle (replaces the current path).
void RoundedPath(cairo_t* cr, double x, double y, double w, double h, double r);
// Adds a closed ellipse centred on (cx, cy) with radii rx, ry to the current path.
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// Adds the closed polygon through the points to the current path.
void PolygonPath(cairo_t* cr, std::initializer_list<std::pair<double, double>> points);
// Fills the rectangle x..x+w, y..y+h in the colour (the path is used up).
void FillRect(cairo_t* cr, double x, double y, double w, double h, Rgb c, double alpha = 1.0);
