// Layers of the city map (images/stadtplan.png), painted in this order by the
// StadtplanMap painter: ground and blocks, parks and squares, roads, water and
// bridges, buildings at the points of map.xml, then names and the map furniture.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "city/PaintMapPlan.h"
#include "kit/DataFiles.h"
#include "kit/Pen.h"

namespace MapLayers {

void Ground(cairo_t* cr);
void Roads(cairo_t* cr);
void Water(cairo_t* cr);
// The landmarks stand where map.xml puts their points; throws when one is missing.
void Buildings(cairo_t* cr, const std::vector<MapPoint>& points);
void Names(cairo_t* cr);
void Furniture(cairo_t* cr);

// Helpers shared by the layers.
void TracePolyline(cairo_t* cr, const CityPlan::Polyline& p, bool close);
void HaloText(cairo_t* cr, const std::string& utf8, double cx, double cy, double size, double angleDeg,
              bool bold, Rgb colour, double halo);

}  // namespace MapLayers
