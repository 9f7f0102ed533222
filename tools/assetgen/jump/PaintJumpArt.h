// Drawing pieces of the jump'n'run shared by its pictures: the pine-cone mascot,
// the coin and a tiny deterministic noise source.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "kit/Canvas.h"

namespace JumpArt {

// The mascot facing right inside a square box of `size` pixels at (x, y). Its
// feet end at 0.96 * size from the top, which is where the game's ground line is.
void Mascot(cairo_t* cr, double x, double y, double size);
// Fraction of the box height at which the mascot's soles end.
constexpr double kMascotFeet = 0.96;

// A gold coin of radius r centred on (cx, cy), turned by `turn` radians about
// its vertical axis (0 faces the viewer). Thickness stays visible edge-on.
void Coin(cairo_t* cr, double cx, double cy, double r, double turn);

// Small xorshift generator: the same seed gives the same scenery on every build.
class Random {
 public:
  explicit Random(uint32_t seed) : State(seed ? seed : 0x9E3779B9u) {}
  uint32_t Next();
  double Unit() { return (Next() >> 8) / 16777216.0; }  // [0, 1)
  double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }

 private:
  uint32_t State;
};

}  // namespace JumpArt
