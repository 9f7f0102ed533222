// The frame work of every shell screen (all a frame does but the frame delay; the
// dummy driver's flip copies nothing), at 800x600 and 1024x768 in both languages,
// reported beside a memcpy of the frame's bytes measured in the same run:
// x_memcpy = frame time / memcpy time, both in thread CPU time so that other
// work on a shared machine does not count; the resident-size growth over a
// thousand frames; the start-up; and the paced frame rate over ten seconds.
// Run: build/bin/shell_frames_bench
#include <benchmark/benchmark.h>


#include <SDL/SDL.h>

#include "framework/TAppContainer.h"
#include "support/ProgramRig.h"

namespace {

struct ScreenCase {
  const char* name;
  TActiveScreen screen;
};

const ScreenCase kScreens[] = {{"main_menu", TActiveScreen::MainMenu},
                               {"games_menu", TActiveScreen::GamesMenu},
                               {"settings", TActiveScreen::SettingsScreen},
                               {"trophies", TActiveScreen::TrophiesScreen}};

void FrameWork(benchmark::State& state, ScreenCase c, int32_t width, TLanguage language) {
  TProgramRig& rig = TProgramRig::At(width, width == 800 ? 600 : 768);
  // The pointer rests on the second large button: one button hovered, its hint shown.
  rig.Show(c.screen, language, (width - 156) / 2 + 78, 268);
  double floor = FrameMemcpyNanoseconds();
  double start = ThreadCpuNanoseconds();
  for (auto _ : state) rig.Frame();
  double perFrame = (ThreadCpuNanoseconds() - start) / double(state.iterations());
  state.counters["memcpy_ns"] = floor;
  state.counters["x_memcpy"] = perFrame / floor;
  // Memory stays flat: resident size before and after a thousand more frames.
  long before = ResidentKilobytes();
  for (int i = 0; i < 1000; ++i) rig.Frame();
  state.counters["rss_growth_kb"] = double(ResidentKilobytes() - before);
}

// The frame rate the player gets: the real frame manager and the real clock,
// ten seconds on a screen, frames counted. Asked: 60, and 120 on the map.
void PacedRate(benchmark::State& state, TActiveScreen screen) {
  TProgramRig& rig = TProgramRig::At(800, 600);
  rig.Show(screen, TLanguage::German, 5, 300);
  for (auto _ : state) {
    Display()->FrameLimit = true;
    int32_t frames = 0;
    uint32_t start = SDL_GetTicks();
    while (SDL_GetTicks() - start < 10000) {
      rig.Frame();
      ++frames;
    }
    Display()->FrameLimit = false;
    double rate = frames * 1000.0 / double(SDL_GetTicks() - start);
    state.counters["frames_per_second"] = rate;
    state.counters["asked"] = Display()->GetFramerate();
    state.counters["off_by_percent"] = 100.0 * (rate - Display()->GetFramerate()) / Display()->GetFramerate();
  }
}

// The whole start-up: SDL and the window, the loading screen, every picture, font
// and text, the version file and the games' data; reported in milliseconds.
void Startup(benchmark::State& state) {
  TProgramRig& rig = TProgramRig::At(800, 600);
  double wall = 0, cpu = 0;
  for (auto _ : state) {
    double w = 0, c = 0;
    rig.Restart(w, c);
    wall += w;
    cpu += c;
  }
  state.counters["start_ms"] = wall / double(state.iterations());
  state.counters["start_cpu_ms"] = cpu / double(state.iterations());
}

void RegisterAll() {
  benchmark::RegisterBenchmark("startup", Startup)->Unit(benchmark::kMillisecond)->Iterations(10);
  benchmark::RegisterBenchmark("paced_rate/main_menu", PacedRate, TActiveScreen::MainMenu)->Iterations(1);
  benchmark::RegisterBenchmark("paced_rate/city_map", PacedRate, TActiveScreen::CityMap)->Iterations(1);
  for (int32_t width : {800, 1024})
    for (const ScreenCase& c : kScreens)
      for (TLanguage language : {TLanguage::German, TLanguage::English}) {
        std::string name = std::string(c.name) + "/" + std::to_string(width) +
                           (language == TLanguage::German ? "/de" : "/en");
        benchmark::RegisterBenchmark(name.c_str(), FrameWork, c, width, language)->MinTime(0.2);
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
