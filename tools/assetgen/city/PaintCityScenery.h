// Scenery shared by the city's pictures (quiz cards, panorama, detail pictures):
// sky, hills, ground, trees and ordinary town houses in the house style.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "kit/Canvas.h"
#include "kit/Random.h"

// Sky from a soft blue at the top to cream at the horizon, with a few clouds.
void PaintSky(cairo_t* cr, double x, double y, double w, double h, uint32_t seed = 1);
// Distant hills standing on the ground line y, at most `height` tall.
void PaintHills(cairo_t* cr, double x, double y, double w, double height, uint32_t seed);
// Grass and paving below the ground line.
void PaintGround(cairo_t* cr, double x, double y, double w, double h);
// A soft elliptical shadow under a building or tree.
void DrawGroundShadow(cairo_t* cr, double cx, double y, double rx);
// A round leafy tree standing on baseY.
void DrawTree(cairo_t* cr, double x, double baseY, double height, uint32_t seed);
// An ordinary gabled town house, front x..x+w standing on baseY, h to the eaves.
void DrawTownHouse(cairo_t* cr, double x, double baseY, double w, double h, uint32_t seed);
// A row of town houses filling x0..x1.
void DrawHouseRow(cairo_t* cr, double x0, double x1, double baseY, double scale, uint32_t seed);
// Proportions of the Zapfenbrunnen at one scale of drawing.
struct FountainShape {
  double basinRx, basinRy;
  double columnW, columnH;
  double coneRx, coneRy;
  double coneLift;  // from the column's top up to the cone's centre
  double basinLine, coneLine;
  double stoneTint;  // the column's stone, from cream (0) towards slate
  bool columnOutlined;
  double coneShade;  // darkness of the cone's outline
};
// The Zapfenbrunnen: a round basin centred on (x, y), a stone column and the
// city's bronze pine cone on top.
void DrawFountain(cairo_t* cr, double x, double y, const FountainShape& s);
// The town hall: a broad arcaded front with a clock tower in the middle.
void DrawRathaus(cairo_t* cr, double x, double baseY, double height);
// The lookout tower on the Rosenhügel: a slim timber-and-steel tower with a roofed platform.
void DrawLookoutTower(cairo_t* cr, double x, double baseY, double height);
