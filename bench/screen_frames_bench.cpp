// The frame work of every screen (all a frame does but the frame delay; the dummy
// driver's flip copies nothing), at 800x600 and 1024x768 in both languages,
// reported beside a memcpy of the frame's bytes measured in the same run:
// x_memcpy = frame time / memcpy time, both in thread CPU time so that other
// work on a shared machine does not count; the resident-size growth over a
// thousand frames; the start-up; and the paced frame rate over ten seconds.
// Run: build/bin/screen_frames_bench
#include <benchmark/benchmark.h>


#include <SDL/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <vector>

#include "app/CityMapScreen.h"
#include "app/Run.h"
#include "appdata/Profile.h"
#include "framework/TAppContainer.h"
#include "framework/TovClock.h"
#include "games/HostedBasicGame.h"
#include "games/jumpnrun/HostedJumpAndRun.h"
#include "games/memory/Memory.h"
#include "games/quiz/HostedQuiz.h"
#include "map/CategorySwitches.h"
#include "map/Map.h"
#include "support/ProgramRig.h"

namespace {

// Puts the program into the state a case measures, once before its frames run;
// `EachFrame` keeps a changing state steady (it costs a field write or two).
struct ScreenCase {
  const char* name;
  TActiveScreen screen;
  int32_t pointerX, pointerY;
  std::function<void()> Prepare;
  std::function<void()> EachFrame;
};

TMemory* RunningMemory() {
  return static_cast<TMemory*>(static_cast<THostedBasicGame*>(Shell().RunningGame.get())->Get());
}

void StartGame(TActiveGame game) {
  Shell().ActiveGame = game;
  Shell().RunningGame = CurrentRun().Games.Create(game, CurrentRun().GameContext());
}

// The jump'n'run's clock advances a 60th of a second per frame, from the start.
uint32_t gRunClock = 0;

void StartRun(bool finished) {
  gRunClock = 0;
  OverrideTicks([] { return gRunClock; });
  StartGame(TActiveGame::JumpAndRun);
  TGame& run = static_cast<THostedJumpAndRun*>(Shell().RunningGame.get())->Game();
  for (int i = 0; i < 300; ++i) gRunClock += 16, run.Update();  // five seconds in
  if (finished) run.Finish();
}

THostedQuiz* RunningQuiz() { return static_cast<THostedQuiz*>(Shell().RunningGame.get()); }

// A quiz whose question on screen is a picture question (or, with `finished`, done).
void StartQuiz(bool finished) {
  StartGame(TActiveGame::QuizGame);
  TQuiz& quiz = RunningQuiz()->Quiz();
  for (size_t i = 0; i < quiz.Questions.size(); ++i)
    if (quiz.Questions[i].IsPictureQuestion()) quiz.QuestionOrder[0] = int32_t(i);
  if (finished) quiz.CorrectCount = 5;
}

// The coin collector's clock, advanced a 60th of a second per frame.
uint32_t gCoinsClock = 0;

void StartCoins(uint32_t at) {
  gCoinsClock = 0;
  OverrideTicks([] { return gCoinsClock; });
  StartGame(TActiveGame::CoinsCollector);
  gCoinsClock = at;
}

// A visible marker near the middle of the window: the pointer rests on it.
TovVector2i MarkerNearCentre() {
  TMap* map = CityMapObject();
  TovVector2i best{400, 300};
  int32_t bestDistance = 1 << 30;
  for (auto& point : map->MapPoints) {
    TovVector2i at = point->Marker.Position;
    int32_t d = std::abs(at.x - 400) + std::abs(at.y - 300);
    if (point->Marker.Image && d < bestDistance) bestDistance = d, best = at;
  }
  return best;
}

std::vector<ScreenCase> Cases() {
  auto noop = [] {};
  return {
      {"main_menu", TActiveScreen::MainMenu, 0, 0, noop, noop},
      {"games_menu", TActiveScreen::GamesMenu, 0, 0, noop, noop},
      {"settings", TActiveScreen::SettingsScreen, 0, 0, noop, noop},
      {"trophies", TActiveScreen::TrophiesScreen, 0, 0, [] { Profile().Trophies = 4; }, noop},
      {"city_map", TActiveScreen::CityMap, -1, -1,
       [] {
         ShowSights = ShowNightlife = ShowRestaurants = ShowShops = ShowCulture = ShowLeisure = true;
         CityMapObject()->Mode = TMapMode::MapView;
       },
       noop},
      {"panorama", TActiveScreen::CityMap, 400, 300, [] { CityMapObject()->Mode = TMapMode::PanoramaView; }, noop},
      {"detail_picture", TActiveScreen::CityMap, 400, 300,
       [] {
         TMap* map = CityMapObject();
         for (size_t i = 0; i < map->MapPoints.size(); ++i)
           if (!map->MapPoints[i]->Info.PictureFile.empty()) map->SelectedPoint = int32_t(i);
         map->Mode = TMapMode::PictureView;
       },
       noop},
      {"memory_two_open", TActiveScreen::InGame, 260, 340,
       [] {
         StartGame(TActiveGame::MemoryGame);
         TMemory* game = RunningMemory();
         game->FirstValue = game->Card(0, 0).Uncover();
         game->SecondValue = game->Card(5, 4).Uncover();
         game->OpenCount = 2;
       },
       [] { RunningMemory()->RevealFrames = 1; }},
      {"memory_result", TActiveScreen::InGame, 260, 340,
       [] {
         StartGame(TActiveGame::MemoryGame);
         TMemory* game = RunningMemory();
         for (int32_t c = 0; c < kMemoryColumns; ++c)
           for (int32_t r = 0; r < kMemoryRows; ++r) game->Card(c, r).MarkSolved();
         game->RemainingPairs = 0;
       },
       noop},
      {"quiz_picture", TActiveScreen::InGame, 400, 300, [] { StartQuiz(false); }, noop},
      {"quiz_result", TActiveScreen::InGame, 400, 300, [] { StartQuiz(true); }, noop},
      {"coins_round", TActiveScreen::InGame, 300, 400, [] { StartCoins(30000); }, [] { gCoinsClock += 16; }},
      {"coins_end", TActiveScreen::InGame, 300, 400, [] { StartCoins(61000); }, [] { gCoinsClock += 16; }},
      {"jumpnrun_run", TActiveScreen::InGame, 400, 40, [] { StartRun(false); }, [] { gRunClock += 16; }},
      {"jumpnrun_end", TActiveScreen::InGame, 400, 40, [] { StartRun(true); }, [] { gRunClock += 16; }},
  };
}

void FrameWork(benchmark::State& state, const ScreenCase& c, int32_t width, TLanguage language) {
  TProgramRig& rig = TProgramRig::At(width, width == 800 ? 600 : 768);
  c.Prepare();
  TovVector2i pointer{c.pointerX, c.pointerY};
  if (c.pointerX < 0) pointer = MarkerNearCentre();  // an info panel open
  // Menus: the pointer rests on the second large button, its hint shown.
  if (c.pointerX == 0) pointer = {(width - 156) / 2 + 78, 268};
  rig.Show(c.screen, language, pointer.x, pointer.y);
  double floor = FrameMemcpyNanoseconds();
  // The frame's own work: the flip sends nothing under the dummy driver, and the
  // comparison that picks what to send is measured apart below.
  Display()->PresentChangesOnly = false;
  double start = ThreadCpuNanoseconds();
  for (auto _ : state) {
    c.EachFrame();
    rig.Frame();
  }
  double perFrame = (ThreadCpuNanoseconds() - start) / double(state.iterations());
  Display()->PresentChangesOnly = true;
  state.counters["memcpy_ns"] = floor;
  state.counters["x_memcpy"] = perFrame / floor;
  // What presenting only the changes adds: the comparison with the last frame.
  rig.Frame();
  double compareStart = ThreadCpuNanoseconds();
  for (int i = 0; i < 50; ++i) {
    c.EachFrame();
    rig.Frame();
  }
  state.counters["x_memcpy_presenting"] = (ThreadCpuNanoseconds() - compareStart) / 50 / floor;
  // Memory stays flat: resident size before and after a thousand more frames.
  long before = ResidentKilobytes();
  for (int i = 0; i < 1000; ++i) {
    c.EachFrame();
    rig.Frame();
  }
  state.counters["rss_growth_kb"] = double(ResidentKilobytes() - before);
  state.counters["rss_mb"] = double(ResidentKilobytes()) / 1024.0;
  Shell().RunningGame.reset();
  Shell().ActiveGame = TActiveGame::NoGame;
  OverrideTicks(nullptr);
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

// Opening a detail picture: the frame that decodes it (it is freed when the map
// view returns), in milliseconds of wall and thread CPU time; the frame budget at
// the map's 120 frames a second is 8.3 ms.
void DetailPictureOpen(benchmark::State& state) {
  TProgramRig& rig = TProgramRig::At(800, 600);
  rig.Show(TActiveScreen::CityMap, TLanguage::German, 400, 300);
  TMap* map = CityMapObject();
  std::vector<int32_t> pictures;
  for (size_t i = 0; i < map->MapPoints.size(); ++i)
    if (!map->MapPoints[i]->Info.PictureFile.empty()) pictures.push_back(int32_t(i));
  if (pictures.empty()) return state.SkipWithError("no detail pictures in map.xml");
  double wall = 0, cpu = 0, worst = 0;
  size_t next = 0;
  for (auto _ : state) {
    map->SelectedPoint = pictures[next++ % pictures.size()];
    map->Mode = TMapMode::PictureView;
    auto start = std::chrono::steady_clock::now();
    double cpuStart = ThreadCpuNanoseconds();
    rig.Frame();
    cpu += (ThreadCpuNanoseconds() - cpuStart) / 1e6;
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    wall += ms;
    worst = std::max(worst, ms);
    map->Mode = TMapMode::MapView;
    rig.Frame();
  }
  state.counters["open_ms"] = wall / double(state.iterations());
  state.counters["open_cpu_ms"] = cpu / double(state.iterations());
  state.counters["open_worst_ms"] = worst;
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
  benchmark::RegisterBenchmark("detail_picture_open", DetailPictureOpen)->Unit(benchmark::kMillisecond)->Iterations(28);
  benchmark::RegisterBenchmark("paced_rate/main_menu", PacedRate, TActiveScreen::MainMenu)->Iterations(1);
  benchmark::RegisterBenchmark("paced_rate/city_map", PacedRate, TActiveScreen::CityMap)->Iterations(1);
  static const std::vector<ScreenCase> cases = Cases();
  for (int32_t width : {800, 1024})
    for (const ScreenCase& c : cases)
      for (TLanguage language : {TLanguage::German, TLanguage::English}) {
        // The games speak German only: one language is enough for them.
        if (c.screen == TActiveScreen::InGame && language == TLanguage::English) continue;
        std::string name = std::string(c.name) + "/" + std::to_string(width) +
                           (language == TLanguage::German ? "/de" : "/en");
        benchmark::RegisterBenchmark(name.c_str(), FrameWork, std::cref(c), width, language)->MinTime(0.2);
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
