// The city map with 20,000 more points than the 36 it ships with: what a frame
// costs, as a ratio to the same frame of the shipped map, and how much memory the
// points take. The extra points lie on the map picture outside the start view,
// as the points of a large city beyond the part on screen: a frame should cost
// what is visible, not what exists. Shipped and crowded frames are measured
// alternately in one loop (thread CPU time), so a loaded machine affects both.
//
// Counters: shipped_us and crowded_us per frame, ratio = crowded / shipped (the
// goal: at most 1.5), load_ms for reading the crowded map, and the process's
// resident memory: rss_MB with both maps, points_MB what the extra points added
// (the goal: the whole process within 150 MB).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>

#include "appdata/Resources.h"
#include "framework/TAppContainer.h"
#include "framework/TovSurface.h"
#include "framework/Types.h"
#include "map/CategorySwitches.h"
#include "map/Map.h"
#include "support/ProgramRig.h"
#include "support/ScratchResources.h"

namespace {
constexpr int kExtraPoints = 20000;
// The map picture is 2400 x 1800; the start view shows its pixels (0..800, 0..520).
constexpr int kPictureWidth = 2400, kPictureHeight = 1800, kViewRight = 900, kViewBottom = 620;
const char* const kTypes[] = {"sight", "nightlife", "restaurant", "shop", "culture", "leisure", "panorama"};
const char* const kMarkers[] = {"marker_sight.png", "marker_nightlife.png", "marker_restaurant.png",
                                "marker_shop.png", "marker_culture.png", "marker_leisure.png",
                                "marker_panorama.png"};

std::unique_ptr<TScratchResources> gTree;
std::unique_ptr<TMap> gShipped, gCrowded;
double gLoadMs = 0, gRssMb = 0, gPointsMb = 0;

// The shipped points followed by the extra ones, spread by a fixed sequence over
// the picture outside the start view.
std::string CrowdedMapXml(const std::string& shipped) {
  std::ostringstream points;
  uint32_t seed = 12345;
  auto next = [&seed](int below) {
    seed = seed * 1664525u + 1013904223u;
    return int((seed >> 8) % uint32_t(below));
  };
  for (int i = 0; i < kExtraPoints; ++i) {
    int x = next(kPictureWidth), y = next(kPictureHeight);
    if (x < kViewRight && y < kViewBottom) (i % 2 ? x : y) += i % 2 ? kViewRight : kViewBottom;
    const int kind = i % 7;
    points << "  <point PosX=\"" << x << "\" PosY=\"" << y << "\" type=\"" << kTypes[kind] << "\" image=\""
           << kMarkers[kind] << "\" image2=\"\" title=\"Ort " << i
           << "\" clickable=\"TRUE\">\n    <info>Ein Ort der Stadt, einer von vielen, mit einem Text von "
              "etwa hundert Zeichen.</info>\n  </point>\n";
  }
  std::string crowded = shipped;
  crowded.insert(crowded.rfind("</map>"), points.str());
  return crowded;
}

void LoadMaps() {
  if (gShipped) return;
  const std::string shipped = TScratchResources::ReadBuildDataFile("map.xml");
  gTree.reset(new TScratchResources({"map.xml"}));
  gTree->WriteDataFile("map.xml", shipped);
  gShipped.reset(new TMap(ImagePath() + "stadtplan.png"));
  gTree->WriteDataFile("map.xml", CrowdedMapXml(shipped));
  const long before = ResidentKilobytes();
  const auto start = std::chrono::steady_clock::now();
  gCrowded.reset(new TMap(ImagePath() + "stadtplan.png"));
  gLoadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  gPointsMb = double(ResidentKilobytes() - before) / 1024.0;
  gRssMb = double(ResidentKilobytes()) / 1024.0;
}

// Runs `frame` on both maps alternately and reports their costs and ratio.
template <typename Frame>
void Compare(benchmark::State& state, Frame frame) {
  LoadMaps();
  ShowAllCategories();
  // Each run starts from the start view: the scrolling frames go back and forth
  // around it, and a run's leftover shift must not carry the view into the crowd.
  for (TMap* map : {gShipped.get(), gCrowded.get()}) {
    const TovVector2i at = map->MapImage.Position;
    map->MoveBy(MakeVector2i(0 - at.x, 80 - at.y));
  }
  double shipped = 0, crowded = 0;
  for (auto _ : state) {
    const double t0 = ThreadCpuNanoseconds();
    frame(*gShipped);
    const double t1 = ThreadCpuNanoseconds();
    frame(*gCrowded);
    crowded += ThreadCpuNanoseconds() - t1;
    shipped += t1 - t0;
  }
  const double n = double(state.iterations());
  state.counters["shipped_us"] = shipped / n / 1000.0;
  state.counters["crowded_us"] = crowded / n / 1000.0;
  state.counters["ratio"] = crowded / shipped;
  state.counters["points"] = double(gCrowded->MapPoints.size());
  state.counters["load_ms"] = gLoadMs;
  state.counters["rss_MB"] = gRssMb;
  state.counters["points_MB"] = gPointsMb;
}

// The pointer rests on the map away from every marker: markers drawn, none hovered.
void BM_StillFrame(benchmark::State& state) {
  Display()->Cursor = MakeVector2i(400, 330);
  Compare(state, [](TMap& map) { map.Update(); });
}
BENCHMARK(BM_StillFrame);

// The pointer on a shipped marker in view: its panel open every frame.
void BM_PanelOpenFrame(benchmark::State& state) {
  LoadMaps();
  const TovVector2i at = gShipped->MapPoints[0]->Marker.Position;
  Display()->Cursor = at;
  Compare(state, [](TMap& map) { map.Update(); });
}
BENCHMARK(BM_PanelOpenFrame);

// The map scrolled by an arrow's step every frame, back and forth.
void BM_ScrollingFrame(benchmark::State& state) {
  Display()->Cursor = MakeVector2i(400, 330);
  int step = 0;
  Compare(state, [&step](TMap& map) {
    map.MoveBy(MakeVector2i((step++ / 2) % 40 < 20 ? -4 : 4, 0));
    map.Update();
  });
}
BENCHMARK(BM_ScrollingFrame);
}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksInWindow(argc, argv, [] {
    gCrowded.reset();
    gShipped.reset();
    gTree.reset();
  });
}
