// The pieces the level picture is built from: houses, street furniture, the
// street itself, the river crossing, the town gate and the finish.
#pragma once

#include <cairo.h>

#include <string>

#include "kit/Canvas.h"
#include "jump/PaintJumpArt.h"

namespace LevelArt {

// The back edge of the walkway: buildings stand on it. The figure's soles meet
// the walkway a little lower (see the player sheet), so it walks on the street.
constexpr double kStreetTop = 544;
constexpr double kHeight = 600;

struct HouseStyle {
  Rgb wall, roof;
  int floors;        // 2 to 4
  bool gableFront;   // pointed gable towards the street, else eaves and dormers
  std::string shop;  // shop name over the ground floor, empty for none
};

// A town house between x and x + w standing on the street's back edge.
void House(Canvas& c, double x, double w, const HouseStyle& style, Random& rnd);
// A pale, hazy row of roofs and chimneys far behind, between x0 and x1.
void FarRoofs(cairo_t* cr, double x0, double x1, Random& rnd);

void StreetLamp(cairo_t* cr, double x);
void Tree(cairo_t* cr, double x, double height, Random& rnd);
void Bench(cairo_t* cr, double x);
void FlowerTub(cairo_t* cr, double x, Random& rnd);
void Fountain(cairo_t* cr, double x);
void MarketStall(Canvas& c, double x, Rgb stripe, const std::string& label);

// The cobbled walkway from x0 to x1, with its kerb.
void Walkway(cairo_t* cr, double x0, double x1);
// The river seen behind and below a stone bridge from x0 to x1.
void RiverCrossing(cairo_t* cr, double x0, double x1);
void TownGate(cairo_t* cr, double cx);
void FinishArch(Canvas& c, double cx);
// Pennant bunting hanging between two points.
void Bunting(cairo_t* cr, double x0, double y0, double x1, double y1);
// A street-name plate on a wall or post.
void NamePlate(Canvas& c, double cx, double y, const std::string& text);

}  // namespace LevelArt
