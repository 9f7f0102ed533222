// The plan of Dererozi: river, streets, parks, squares and districts in the pixel
// coordinates of the 2400 x 1800 city map. map.xml places its points on this plan;
// the map painter draws it, and the landmark drawings stand at the points of map.xml.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace CityPlan {

using Pt = std::pair<double, double>;
using Polyline = std::vector<Pt>;

constexpr int kMapWidth = 2400;
constexpr int kMapHeight = 1800;

// The old town lies inside an ellipse whose rim is the Wallring.
constexpr double kOldTownX = 800, kOldTownY = 640, kOldTownRx = 520, kOldTownRy = 400;
constexpr double kRiverWidth = 80;

// The river's centre line, sampled densely from west to east.
const Polyline& RiverLine();
// Centre of the river at x (linear between samples).
double RiverY(double x);

enum class RoadClass { Main, Secondary, Lane, Path };

struct Road {
  std::string name;  // printed along the road when not empty
  RoadClass kind;
  Polyline points;
  double labelAt;  // where along the road (0..1) the name is centred
};
const std::vector<Road>& Roads();

struct Bridge {
  std::string name;
  double x;      // where it crosses the river
  double width;  // deck width
  bool stone;    // stone arches (drawn with piers) or a light steel deck
};
const std::vector<Bridge>& Bridges();

struct Area {
  std::string name;  // label, empty for none
  Polyline outline;
  Pt labelPos;
};
const std::vector<Area>& Parks();
const std::vector<Area>& Squares();

struct Label {
  std::string text;
  Pt pos;
  double size;
  double angle;  // degrees
};
const std::vector<Label>& DistrictLabels();

// Points on the Wallring ellipse (rx, ry scaled by `grow`), closed.
Polyline Ellipse(double grow, int segments = 96);
// Catmull-Rom smoothing of a polyline, sampled `perSegment` times between points.
Polyline Smooth(const Polyline& points, int perSegment);

}  // namespace CityPlan
