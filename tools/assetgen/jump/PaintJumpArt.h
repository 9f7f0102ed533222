// Drawing pieces of the jump'n'run shared by its pictures: the pine-cone mascot
// and the coin.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "kit/Canvas.h"
#include "kit/Random.h"

namespace JumpArt {

// The mascot facing right inside a square box of `size` pixels at (x, y). Its
// feet end at 0.96 * size from the top, which is where the game's ground line is.
void Mascot(cairo_t* cr, double x, double y, double size);
// Fraction of the box height at which the mascot's soles end.
constexpr double kMascotFeet = 0.96;

// A gold coin of radius r centred on (cx, cy), turned by `turn` radians about
// its vertical axis (0 faces the viewer). Thickness stays visible edge-on.
void Coin(cairo_t* cr, double cx, double cy, double r, double turn);

}  // namespace JumpArt
