// One frame of the city map at 800x600 against the floor of copying the frame's
// bytes once: the real map of Dererozi with every category shown and the info
// panel of a marker open, as the player sees it at 120 frames a second. Each
// benchmark reports its time as a multiple of that memcpy ("x_memcpy").
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "app/FilterStrip.h"
#include "appdata/Resources.h"
#include "framework/TAppContainer.h"
#include "map/CategorySwitches.h"
#include "map/Map.h"
#include "support/ProgramRig.h"

namespace {
constexpr int kWidth = 800, kHeight = 600;

// Runs `frame` in the timing loop and reports its cost in memcpys of the frame.
template <typename Frame>
void Measure(benchmark::State& state, Frame frame) {
  const double start = ThreadCpuNanoseconds();
  for (auto _ : state) frame();
  const double ns = ThreadCpuNanoseconds() - start;
  state.counters["x_memcpy"] = ns / static_cast<double>(state.iterations()) / FrameMemcpyNanoseconds();
}

std::unique_ptr<TMap> gMap;
// The shell's strip over the map, as the map screen draws it.
std::unique_ptr<TFilterStrip> gStrip;

// The map at its start position with the Zeughaus marker moved near the right edge
// and the pointer resting on it, so its panel opens (on the left side).
TMap& MapWithOpenPanel() {
  if (!gMap) gMap.reset(new TMap(ImagePath() + "stadtplan.png"));
  ShowAllCategories();
  TMap& map = *gMap;
  map.Mode = TMapMode::MapView;
  for (auto& point : map.MapPoints)
    if (point->Info.Title == "Zeughaus") {
      const TovVector2i at = point->Marker.Position;
      map.MoveBy(MakeVector2i(690 - at.x, 300 - at.y));
      Display()->Cursor = MakeVector2i(690, 300);
    }
  return map;
}

void BM_MemcpyFrame(benchmark::State& state) {
  std::vector<uint8_t> source(size_t(Display()->Screen->pitch) * Display()->Screen->h, 0x5A);
  Measure(state, [&] {
    std::memcpy(Display()->Screen->pixels, source.data(), source.size());
    benchmark::ClobberMemory();
  });
}
BENCHMARK(BM_MemcpyFrame);

void BM_MapFramePanelOpen(benchmark::State& state) {
  TMap& map = MapWithOpenPanel();
  map.Update();
  if (!map.MapPoints.empty()) state.counters["points"] = static_cast<double>(map.PointCount);
  Measure(state, [&] { map.Update(); });
}
BENCHMARK(BM_MapFramePanelOpen);

void BM_MapFrameNoPanel(benchmark::State& state) {
  TMap& map = MapWithOpenPanel();
  Display()->Cursor = MakeVector2i(400, 330);
  Measure(state, [&] { map.Update(); });
}
BENCHMARK(BM_MapFrameNoPanel);

// What the shell adds on the map screen: the filter strip over the header.
void BM_MapFrameWithFilterStrip(benchmark::State& state) {
  TMap& map = MapWithOpenPanel();
  if (!gStrip) {
    gStrip = std::make_unique<TFilterStrip>();
    gStrip->Load();
    gStrip->SetTexts();
  }
  Measure(state, [&] {
    map.Update();
    gStrip->Handle(map);
  });
}
BENCHMARK(BM_MapFrameWithFilterStrip);
}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarksInWindow(argc, argv, [] {
    gMap.reset();
    gStrip.reset();
  });
}
