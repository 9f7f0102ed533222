/*
 * Builds the fixed geometry of the city plan and hands it out by const reference. Each accessor
 * fills a function-local static on its first call, so later calls return the same object without
 * rebuilding it. The river comes first: RiverLine smooths a dozen control points with Smooth, and
 * RiverY reads the river's height off that line, so quays, riverside paths and the river ends of
 * streets can be placed by x alone. The Wallring is an arc of the old-town ellipse whose two ends
 * are bent down onto the northern quay line.
 */
#include "city/PaintMapPlan.h"

#include <cmath>

namespace CityPlan {
namespace {
// Negative offsets put a line north of the river, since y grows downwards. Streets that cross the
// river end at RiverY − 62 on the north side and start again at RiverY + 62 on the south, at the x
// of a bridge in Bridges (800 and 1556).
constexpr double kKaiOffset = 62;  // quay road centre from the river's centre line

// The Wallring runs round the old town on this arc of the ellipse (angles in
// degrees, y downwards); its open southern side is closed by the Velmkai.
constexpr double kRingStartDeg = 47.7;
// The arc runs backwards through 275.4 degrees: from 47.7 (south-east of the centre) through east,
// north and west to −227.7, which is the same direction as 132.3 degrees (south-west). The
// remaining 84.6 degrees stay open.
constexpr double kRingEndDeg = 47.7 - 275.4;

// Converts degrees to radians; grow scales both radii, so grow 1 gives the Wallring itself. For
// example, 0 degrees gives (1320, 640) and −90 gives (800, 240).
Pt OnEllipse(double deg, double grow) {
  double a = deg * M_PI / 180.0;
  return {kOldTownX + kOldTownRx * grow * std::cos(a), kOldTownY + kOldTownRy * grow * std::sin(a)};
}

// 61 evenly spaced samples (i = 0..60), the first at the eastern end and the last at the western
// end; Roads relies on front() being east and back() being west.
Polyline RingArc(double grow) {
  Polyline p;
  for (int i = 0; i <= 60; ++i)
    p.push_back(OnEllipse(kRingStartDeg + (kRingEndDeg - kRingStartDeg) * i / 60.0, grow));
  return p;
}

// Samples every 40 px from x0 while x ≤ x1 + 0.1, so x1 is included only when it falls on that 40
// px grid. Bank(−20, 2420, …) gives 62 points ending at 2420, while Bank(−20, 680, …) stops at
// 660.
Polyline Bank(double x0, double x1, double offset) {
  Polyline p;
  for (double x = x0; x <= x1 + 0.1; x += 40) p.push_back({x, RiverY(x) + offset});
  return p;
}

// Returns n points; unlike Ellipse, the first point is not repeated at the end.
Polyline Circle(double cx, double cy, double r, int n) {
  Polyline p;
  for (int i = 0; i < n; ++i)
    p.push_back({cx + r * std::cos(2 * M_PI * i / n), cy + r * std::sin(2 * M_PI * i / n)});
  return p;
}

// a is taken by value, so the copy is extended and returned while the caller's polyline stays
// untouched.
Polyline Concat(Polyline a, const Polyline& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
}  // namespace

// Catmull-Rom through every input point: at t = 0 the formula returns p1 exactly, and the last
// point is appended after the loop. At each end the missing neighbour is replaced by the end point
// itself. t never reaches 1; the next segment's t = 0 supplies that point. The output holds (n −
// 1) · perSegment + 1 points, so 12 points at 12 per segment give 133. Fewer than 3 points come
// back unchanged.
Polyline Smooth(const Polyline& pts, int perSegment) {
  if (pts.size() < 3) return pts;
  Polyline out;
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    const Pt& p0 = pts[i == 0 ? 0 : i - 1];
    const Pt& p1 = pts[i];
    const Pt& p2 = pts[i + 1];
    const Pt& p3 = pts[i + 2 < pts.size() ? i + 2 : i + 1];
    for (int s = 0; s < perSegment; ++s) {
      double t = static_cast<double>(s) / perSegment, t2 = t * t, t3 = t2 * t;
      auto f = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
      };
      out.push_back({f(p0.first, p1.first, p2.first, p3.first), f(p0.second, p1.second, p2.second, p3.second)});
    }
  }
  out.push_back(pts.back());
  return out;
}

const Polyline& RiverLine() {
  // The control points reach past both map edges (x −60 and 2460), so the river runs off the 2400
  // px map on both sides.
  static const Polyline line = Smooth({{-60, 1240}, {200, 1200}, {420, 1152}, {640, 1122}, {860, 1128},
                                       {1080, 1158}, {1300, 1140}, {1520, 1078}, {1740, 1012},
                                       {1960, 982}, {2180, 1000}, {2460, 1048}},
                                      12);
  return line;
}

// Scans the segments in order and interpolates linearly in the first one whose x span holds x.
// Outside the sampled range it returns the y of the nearer end rather than extrapolating. x 200 is
// a control point, so it gives exactly 1200.
double RiverY(double x) {
  const Polyline& r = RiverLine();
  for (size_t i = 0; i + 1 < r.size(); ++i) {
    if (x >= r[i].first && x <= r[i + 1].first) {
      double t = (x - r[i].first) / (r[i + 1].first - r[i].first);
      return r[i].second + t * (r[i + 1].second - r[i].second);
    }
  }
  return x < r.front().first ? r.front().second : r.back().second;
}

Polyline Ellipse(double grow, int segments) {
  Polyline p;
  // i runs up to segments inclusive, so the last point repeats the first at 360 degrees; 96
  // segments give 97 points.
  for (int i = 0; i <= segments; ++i) p.push_back(OnEllipse(360.0 * i / segments, grow));
  return p;
}

const std::vector<Road>& Roads() {
  // The lambda calls RiverY, which builds RiverLine first if it does not exist yet.
  static const std::vector<Road> roads = [] {
    std::vector<Road> r;
    Polyline ring = RingArc(1.0);
    // Each end of the arc gets one extra point, 30 px further out and down on the northern quay
    // line, so the ring meets the Velmkai.
    Pt west = ring.back(), east = ring.front();
    ring.insert(ring.begin(), {east.first + 30, RiverY(east.first + 30) - kKaiOffset});
    ring.push_back({west.first - 30, RiverY(west.first - 30) - kKaiOffset});
    r.push_back({"Wallring", RoadClass::Main, ring, 0.47});
    r.push_back({"Velmkai", RoadClass::Main, Bank(-20, 2420, -kKaiOffset), 0.27});
    r.push_back({"Südkai", RoadClass::Main, Bank(700, 2420, kKaiOffset), 0.24});
    r.push_back({"Maximilianstraße", RoadClass::Main, {{850, 668}, {1000, 766}, {1100, 846}}, 0.28});
    r.push_back({"Brückenstraße", RoadClass::Main, {{818, 700}, {810, 900}, {800, RiverY(800) - kKaiOffset}}, 0.55});
    r.push_back({"Südallee", RoadClass::Main,
                 Smooth({{800, RiverY(800) + kKaiOffset}, {788, 1450}, {770, 1820}}, 8), 0.55});
    r.push_back({"Bahnhofstraße", RoadClass::Main, {{1320, 640}, {1700, 600}, {2080, 565}}, 0.3});
    r.push_back({"Nordallee", RoadClass::Main,
                 Smooth({{-20, 152}, {600, 136}, {1200, 122}, {1800, 110}, {2420, 96}}, 8), 0.16});
    // Ostring is two entries at the Neue Brücke's x of 1556. The north piece ends on the north
    // quay and the south piece starts on the south quay, and each piece carries its own label
    // position.
    r.push_back({"Ostring", RoadClass::Main,
                 Smooth({{1572, -20}, {1562, 600}, {1556, RiverY(1556) - kKaiOffset}}, 6), 0.2});
    r.push_back({"Ostring", RoadClass::Main,
                 Smooth({{1556, RiverY(1556) + kKaiOffset}, {1548, 1400}, {1540, 1820}}, 6), 0.7});
    r.push_back({"Fischertorstraße", RoadClass::Main, {{445, 712}, {283, 664}, {-20, 612}}, 0.7});
    r.push_back({"Rosenhügelweg", RoadClass::Secondary,
                 Smooth({{790, 1432}, {1300, 1466}, {1620, 1462}, {1760, 1436}}, 8), 0.4});
    r.push_back({"Annastraße", RoadClass::Secondary, {{790, 652}, {610, 674}, {455, 708}}, 0.45});
    r.push_back({"Hoher Weg", RoadClass::Secondary, {{800, 622}, {720, 540}, {660, 458}}, 0.5});
    r.push_back({"Zapfengasse", RoadClass::Secondary, {{848, 610}, {960, 548}, {1052, 492}}, 0.5});
    r.push_back({"Zeughausstraße", RoadClass::Secondary, {{1080, 462}, {1232, 414}}, 0.5});
    r.push_back({"Rosentorstraße", RoadClass::Secondary, {{628, 405}, {606, 272}, {584, 140}}, 0.62});
    r.push_back({"Ulrichsgasse", RoadClass::Secondary,
                 {{1124, 924}, {1112, 1000}, {1100, RiverY(1100) - kKaiOffset}}, 0.55});
    r.push_back({"Gerbergasse", RoadClass::Secondary,
                 Smooth({{1330, 700}, {1375, 880}, {1420, RiverY(1420) - kKaiOffset}}, 6), 0.42});
    r.push_back({"Theatergasse", RoadClass::Secondary, {{628, 430}, {520, 392}, {452, 352}}, 0.5});
    r.push_back({"", RoadClass::Secondary, {{2080, 565}, {2180, 556}, {2420, 560}}, 0});
    // Footpaths through the parks.
    r.push_back({"", RoadClass::Path, Smooth({{1290, 450}, {1380, 330}, {1470, 240}, {1520, 170}}, 6), 0});
    r.push_back({"", RoadClass::Path, Smooth({{1280, 200}, {1400, 250}, {1520, 420}}, 6), 0});
    // This path lies 58 px south of the river centre, inside the Velmauen, whose outline starts 44
    // px south of it.
    r.push_back({"", RoadClass::Path, Bank(0, 680, 58), 0});
    r.push_back({"", RoadClass::Path,
                 Smooth({{1760, 1436}, {1800, 1530}, {1900, 1560}, {2010, 1500}, {1990, 1440}, {1952, 1430}}, 6),
                 0});
    return r;
  }();
  return roads;
}

const std::vector<Bridge>& Bridges() {
  static const std::vector<Bridge> bridges = {{"Kettensteg", 380, 12, false},
                                              {"Steinerne Brücke", 800, 30, true},
                                              {"Neue Brücke", 1556, 28, false}};
  return bridges;
}

const std::vector<Area>& Parks() {
  static const std::vector<Area> parks = [] {
    std::vector<Area> a;
    a.push_back({"Stadtgarten",
                 {{1272, 168}, {1530, 168}, {1536, 488}, {1326, 508}, {1266, 446}},
                 {1420, 228}});
    // The outline runs east along the bank (x −20 to 660) and then back west through the four
    // appended points, ending at (−20, 1560) below its first point.
    Polyline auen = Bank(-20, 680, 44);
    auen = Concat(auen, {{690, 1470}, {520, 1520}, {300, 1545}, {-20, 1560}});
    a.push_back({"Velmauen", auen, {150, 1300}});
    // 48 points around (1950, 1440) with radius 230; the label at y 1245 sits 195 px above the
    // centre, still inside the circle.
    a.push_back({"Rosenhügel", Circle(1950, 1440, 230, 48), {1950, 1245}});
    return a;
  }();
  return parks;
}

const std::vector<Area>& Squares() {
  static const std::vector<Area> squares = {
      {"Domplatz", {{572, 392}, {716, 384}, {726, 482}, {584, 492}}, {650, 480}},
      {"Marktplatz", {{764, 578}, {892, 572}, {902, 702}, {770, 706}}, {836, 722}},
      {"", {{1012, 440}, {1116, 428}, {1122, 506}, {1020, 512}}, {0, 0}},
      {"", {{1074, 832}, {1186, 826}, {1192, 922}, {1080, 926}}, {0, 0}},
      {"", {{2030, 518}, {2132, 512}, {2138, 602}, {2036, 606}}, {0, 0}},
  };
  return squares;
}

const std::vector<Label>& DistrictLabels() {
  // NORDSTADT is listed twice, at x 760 and x 1900, so the northern district is labelled on both
  // sides of the Stadtgarten.
  static const std::vector<Label> labels = {
      {"ALTSTADT", {940, 990}, 26, -8},     {"NORDSTADT", {760, 196}, 26, 0},
      {"NORDSTADT", {1900, 260}, 26, 0},    {"BAHNHOFSVIERTEL", {1880, 760}, 26, -6},
      {"GERBERVIERTEL", {1462, 780}, 22, -72}, {"SÜDSTADT", {1180, 1620}, 26, 0},
      {"FISCHERVIERTEL", {560, 900}, 20, -12}, {"WESTSTADT", {140, 520}, 26, 0},
  };
  return labels;
}

}  // namespace CityPlan
