// The frame work of the coin-collecting game inside the program (all a frame does
// but the frame delay): a round in its busy second half with coins in the air,
// and the end panel, at 800x600 and 1024x768, reported beside a memcpy of the
// frame's bytes: x_memcpy = frame time / memcpy time, in thread CPU time. The
// round runs on a clock of the benchmark's own: the first frame jumps into the
// round, then each frame is one millisecond. Run: build/bin/coins_frames_bench
#include <benchmark/benchmark.h>

#include "app/GameFactory.h"
#include "app/ShellState.h"
#include "framework/TovClock.h"
#include "games/coins/CoinsGame.h"
#include "support/ProgramRig.h"

namespace {

void FrameWork(benchmark::State& state, int32_t width, bool finished) {
  TProgramRig& rig = TProgramRig::At(width, width == 800 ? 600 : 768);
  uint32_t ticks = 0;
  OverrideTicks([&ticks] { return ticks; });
  Shell().ActiveGame = TActiveGame::CoinsCollector;
  Shell().RunningGame = CreateGame(TActiveGame::CoinsCollector);
  ticks = finished ? 61000 : 40000;
  // The pointer rests in the field: the mascot walks there.
  rig.Show(TActiveScreen::InGame, TLanguage::German, 300, 400);
  double floor = FrameMemcpyNanoseconds();
  double start = ThreadCpuNanoseconds();
  for (auto _ : state) {
    ++ticks;
    rig.Frame();
  }
  double perFrame = (ThreadCpuNanoseconds() - start) / double(state.iterations());
  state.counters["memcpy_ns"] = floor;
  state.counters["x_memcpy"] = perFrame / floor;
  Shell().RunningGame.reset();
  OverrideTicks(nullptr);
}

void RegisterAll() {
  for (int32_t width : {800, 1024})
    for (bool finished : {false, true}) {
      std::string name = std::string(finished ? "result" : "round") + "/" + std::to_string(width);
      benchmark::RegisterBenchmark(name.c_str(), FrameWork, width, finished)->MinTime(0.2);
    }
}
}  // namespace

int main(int argc, char** argv) {
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  TProgramRig::StopAll();
  return 0;
}
