// Map markers: one round badge per point category with a white pictogram. The
// marker pictures and the legend of the city map draw them the same way.
#pragma once

#include <cairo.h>

#include <string>

#include "kit/Canvas.h"

// The seven categories of map.xml's `type` attribute, in legend order.
constexpr const char* kMarkerTypes[] = {"sight",   "nightlife", "restaurant", "shop",
                                        "culture", "leisure",   "panorama"};

// German legend caption of a category ("Sehenswürdigkeit", ...).
const char* MarkerCaption(const std::string& type);
// Marker file name in the data folder for a category ("marker_sight.png", ...).
std::string MarkerFile(const std::string& type);
// Badge colour of a category.
Rgb MarkerColor(const std::string& type);
// A badge of radius r centred on (cx, cy); highlighted badges are brighter and
// wear an ochre ring.
void DrawMarkerBadge(cairo_t* cr, const std::string& type, double cx, double cy, double r,
                     bool highlighted);
