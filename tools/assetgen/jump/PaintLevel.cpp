// The jump'n'run's level picture: one walk from the town gate through the old
// town, over the river and past the five landmarks to the finish. The sky is
// transparent so the game's backdrop shows through. The game keeps the figure
// on one line, so the street is flat: its back edge at kStreetTop, the figure's
// soles a dozen pixels in front of it.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/AssetRegistry.h"
#include "kit/Canvas.h"
#include "city/Landmarks.h"
#include "kit/DataFiles.h"
#include "jump/PaintLevelScenery.h"

namespace {
using namespace LevelArt;

// The game scrolls the level 2 px and the figure 1 px every second tick of
// 15 ms, so a run lasts (width - 800) / 2 ticks and ends with the figure at
// x = (width - 800) / 4. 3760 px give a run of about 22 s that ends with the
// figure, 60 px wide, at x = 740: still in the window, just past the finish arch.
constexpr int kLevelWidth = 3760;
constexpr double kLandmarkHeight = 270;
// Where the landmarks stand, west to east; the order of the map decides which.
constexpr double kLandmarkX[] = {720, 1230, 2090, 2790, 3200};
constexpr double kRiverFrom = 1600, kRiverTo = 1880;
constexpr double kParkFrom = 2350, kParkTo = 2580;
constexpr double kSquareFrom = 3395;
constexpr double kGateX = 330, kFinishX = 3610;

// The landmarks sorted by their marker's x on the city map (map.xml), so the
// walk passes them in the order a visitor meets them going east. Without a
// usable map file the fixed order of the landmark list stands.
std::vector<Landmark> LandmarksInMapOrder(const std::string& dataDir) {
  std::vector<Landmark> order(std::begin(kAllLandmarks), std::end(kAllLandmarks));
  std::vector<MapPoint> points;
  try {
    points = ReadMapPoints(dataDir);
  } catch (const std::runtime_error&) {
    return order;
  }
  std::vector<std::pair<int, Landmark>> found;
  for (Landmark lm : kAllLandmarks) {
    const std::string name = LandmarkName(lm);
    const MapPoint* best = nullptr;
    for (const MapPoint& p : points) {
      if (p.title.find(name) == std::string::npos) continue;
      bool sight = p.type == "sight";
      if (!best || (sight && best->type != "sight")) best = &p;
    }
    if (!best) return order;
    found.push_back({best->x, lm});
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < found.size(); ++i) order[i] = found[i].second;
  return order;
}

const HouseStyle kStyles[] = {
    {Palette::Cream, Palette::Terracotta, 3, true, ""},
    {Mix(Palette::Ochre, Palette::Cream, 0.55), Palette::Terracotta, 3, false, ""},
    {Mix(Palette::Terracotta, Palette::Cream, 0.6), Mix(Palette::Terracotta, Palette::Slate, 0.3),
     2, true, ""},
    {Mix(Palette::Pine, Palette::Cream, 0.72), Palette::Terracotta, 4, false, ""},
    {Mix(Palette::River, Palette::Cream, 0.7), Mix(Palette::Slate, Palette::River, 0.3), 3, true,
     ""},
    {Mix(Palette::Ochre, Palette::Cream, 0.3), Mix(Palette::Terracotta, Palette::Ochre, 0.2), 2,
     false, ""},
};
const char* const kShops[] = {"Bäckerei", "Café", "Buchladen", "Eisdiele", "Apotheke", "Blumen"};

// Terraced houses filling [x0, x1); every third gets a shop on the ground floor.
void HouseRow(Canvas& c, double x0, double x1, Random& rnd, int& shopIndex) {
  double x = x0;
  int lastStyle = -1;
  while (x1 - x > 60) {
    double w = std::min(x1 - x, rnd.Range(78, 132));
    if (x1 - x - w < 60) w = x1 - x;
    int style = rnd.Below(6);
    if (style == lastStyle) style = (style + 1) % 6;
    lastStyle = style;
    HouseStyle s = kStyles[style];
    if (w >= 96 && rnd.Unit() < 0.4) s.shop = kShops[shopIndex++ % 6];
    House(c, x, w, s, rnd);
    x += w;
  }
}

void Buildings(Canvas& c, const std::vector<Landmark>& landmarks, Random& rnd) {
  cairo_t* cr = c.cr();
  // Stretches of the street that are not terraced: the gate, the plazas, the river,
  // the park and the festival square.
  struct Gap {
    double from, to;
  };
  std::vector<Gap> gaps = {{0, kGateX + 70}, {kRiverFrom, kRiverTo}, {kParkFrom, kParkTo},
                          {kSquareFrom, kLevelWidth}, {kLevelWidth, kLevelWidth}};
  for (size_t i = 0; i < landmarks.size(); ++i) {
    double half = LandmarkWidth(landmarks[i], kLandmarkHeight) / 2;
    gaps.push_back({kLandmarkX[i] - half - 60, kLandmarkX[i] + half + 110});
  }
  std::sort(gaps.begin(), gaps.end(), [](const Gap& a, const Gap& b) { return a.from < b.from; });
  int shopIndex = 0;
  for (size_t i = 0; i + 1 < gaps.size(); ++i)
    HouseRow(c, gaps[i].to, gaps[i + 1].from, rnd, shopIndex);
  for (size_t i = 0; i < landmarks.size(); ++i) {
    double lx = kLandmarkX[i], half = LandmarkWidth(landmarks[i], kLandmarkHeight) / 2;
    Tree(cr, lx - half - 20, 120, rnd);
    DrawLandmark(cr, landmarks[i], lx, kStreetTop, kLandmarkHeight);
    Tree(cr, lx + half + 80, 110, rnd);
  }
}

// Name plates go in last so no tree or lamp covers them.
void NamePlates(Canvas& c, const std::vector<Landmark>& landmarks) {
  for (size_t i = 0; i < landmarks.size(); ++i) {
    double half = LandmarkWidth(landmarks[i], kLandmarkHeight) / 2;
    NamePlate(c, kLandmarkX[i] + half + 38, kStreetTop - 70, LandmarkName(landmarks[i]));
  }
}

void Props(Canvas& c, const LevelFile& level, Random& rnd) {
  cairo_t* cr = c.cr();
  // Town wall and gate at the start.
  FillRect(cr, 0, kStreetTop - 110, kGateX, 110, Mix(Palette::Cream, Palette::Ochre, 0.25));
  for (double x = 4; x < kGateX - 40; x += 28) {
    FillRect(cr, x, kStreetTop - 126, 16, 18, Mix(Palette::Cream, Palette::Ochre, 0.25));
  }
  FillRect(cr, 0, kStreetTop - 110, kGateX, 3,
           Darker(Mix(Palette::Cream, Palette::Ochre, 0.25), 0.3));
  Tree(cr, 120, 150, rnd);
  TownGate(cr, kGateX);
  // The park between the third and fourth landmark.
  for (double x : {25.0, 95.0, 165.0, 215.0}) Tree(cr, kParkFrom + x, rnd.Range(140, 190), rnd);
  Bench(cr, kParkFrom + 60);
  Bench(cr, kParkFrom + 190);
  // The festival square before the finish.
  Bunting(cr, kSquareFrom + 10, 330, kFinishX - 120, 330);
  MarketStall(c, kSquareFrom + 55, Palette::Terracotta, "Brezeln");
  FinishArch(c, kFinishX);
  for (double x = 560; x < kLevelWidth - 100; x += 420) {
    if (x > kRiverFrom - 30 && x < kRiverTo + 30) continue;
    StreetLamp(cr, x);
  }
  // Something to hop over under every group of coins up in the air.
  std::vector<double> arcs;
  for (const LevelCoin& coin : level.coins)
    if (coin.y < 470 && (arcs.empty() || coin.x - arcs.back() > 160)) arcs.push_back(coin.x);
  for (size_t i = 0; i < arcs.size(); ++i) {
    double x = arcs[i] + 50;
    if ((x > kRiverFrom && x < kRiverTo) || (x > kParkFrom && x < kParkTo)) continue;
    switch (i % 3) {
      case 0: FlowerTub(cr, x, rnd); break;
      case 1: Fountain(cr, x); break;
      default: Bench(cr, x); break;
    }
  }
}
}  // namespace

REGISTER_PAINTER(Level) {
  LevelFile level = ReadLevelFile(ctx.dataDir);
  Canvas c(kLevelWidth, static_cast<int>(kHeight));
  c.Fill(Palette::White, 0.0);
  Random rnd(20240611);
  FarRoofs(c.cr(), 0, kLevelWidth, rnd);
  RiverCrossing(c.cr(), kRiverFrom, kRiverTo);
  const std::vector<Landmark> landmarks = LandmarksInMapOrder(ctx.dataDir);
  Buildings(c, landmarks, rnd);
  Props(c, level, rnd);
  NamePlates(c, landmarks);
  Walkway(c.cr(), 0, kRiverFrom);
  Walkway(c.cr(), kRiverTo, kLevelWidth);
  c.SavePng(ctx.outDir + "/data/" + level.levelImage);
}
