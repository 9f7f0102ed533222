// The frame work of the memory game inside the program (all a frame does but the
// frame delay): the board with its side panel, and the finished board under the
// result panel, at 800x600 and 1024x768, reported beside a memcpy of the frame's
// bytes: x_memcpy = frame time / memcpy time. Run: build/bin/memory_frames_bench
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/GameFactory.h"
#include "app/ShellState.h"
#include "games/HostedBasicGame.h"
#include "games/memory/Memory.h"
#include "support/ProgramRig.h"

namespace {

void FrameWork(benchmark::State& state, int32_t width, bool finished) {
  TProgramRig& rig = TProgramRig::At(width, width == 800 ? 600 : 768);
  Shell().ActiveGame = TActiveGame::MemoryGame;
  Shell().RunningGame = CreateGame(TActiveGame::MemoryGame);
  auto* game = static_cast<TMemory*>(static_cast<THostedBasicGame*>(Shell().RunningGame.get())->Get());
  if (finished) {
    for (int32_t c = 0; c < kMemoryColumns; ++c)
      for (int32_t r = 0; r < kMemoryRows; ++r) game->Card(c, r).MarkSolved();
    game->RemainingPairs = 0;
  }
  // The pointer rests on a card: its highlighted back shows.
  rig.Show(TActiveScreen::InGame, TLanguage::German, 260, 340);
  double floor = FrameMemcpyNanoseconds();
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) rig.Frame();
  double perFrame = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
                    double(state.iterations());
  state.counters["memcpy_ns"] = floor;
  state.counters["x_memcpy"] = perFrame / floor;
  Shell().RunningGame.reset();
}

void RegisterAll() {
  for (int32_t width : {800, 1024})
    for (bool finished : {false, true}) {
      std::string name = std::string(finished ? "result" : "board") + "/" + std::to_string(width);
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
