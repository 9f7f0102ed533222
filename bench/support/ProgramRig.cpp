/*
 * Starts one running instance of the program for benchmarks and supplies the measuring helpers
 * they report with. At keeps a single rig in gRig and replaces it when another window size is
 * asked for. The constructor builds a private resource tree under the temp directory, points the
 * executable-directory lookup at it and starts the framework and the program. Show and Frame then
 * drive that program, and the destructor undoes the steps in reverse. The helpers read thread CPU
 * time, resident size and a memcpy baseline.
 */
#include "support/ProgramRig.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/ScreenObjects.h"
#include "app/FilterStrip.h"
#include "appdata/Settings.h"
#include "framework/TAppContainer.h"

namespace fs = std::filesystem;

namespace {
TProgramRig* gRig = nullptr;

// The warp moves SDL's pointer, and the pushed motion event carries the same position so the next
// frame's event poll sees it.
void PushMotion(int32_t x, int32_t y) {
  // The input record takes the pointer from the event queue.
  SDL_WarpMouse(static_cast<Uint16>(x), static_cast<Uint16>(y));
  SDL_Event event = {};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = static_cast<Uint16>(x);
  event.motion.y = static_cast<Uint16>(y);
  SDL_PushEvent(&event);
}
}  // namespace

TProgramRig& TProgramRig::At(int32_t width, int32_t height) {
  // There is only one rig, so a new size deletes the old one, shutting its framework down, before
  // another is built; the same size returns the rig as it is.
  if (gRig && (gRig->W != width || gRig->H != height)) StopAll();
  if (!gRig) gRig = new TProgramRig(width, height);
  return *gRig;
}

void TProgramRig::StopAll() {
  delete gRig;
  gRig = nullptr;
}

TProgramRig::TProgramRig(int32_t width, int32_t height) : W(width), H(height) {
  // Overwrite flag 0 keeps a driver already chosen in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string real = ExecutableDirectory() + "../resources/";
  // The process id keeps parallel runs apart, and remove_all clears a tree left by an earlier
  // process with the same id.
  Root = (fs::temp_directory_path() / ("velmora-bench-" + std::to_string(getpid()))).string();
  fs::remove_all(Root);
  fs::create_directories(Root + "/bin");
  fs::create_directories(Root + "/resources/data");
  // Best results the played panels book stay in the rig, never in the player's own.
  setenv("XDG_DATA_HOME", (Root + "/share").c_str(), 1);
  // Pictures and fonts are linked, not copied; data files are copied, except settings.xml, which
  // is written below with the asked size.
  fs::create_directory_symlink(fs::absolute(real + "images"), Root + "/resources/images");
  fs::create_directory_symlink(fs::absolute(real + "fonts"), Root + "/resources/fonts");
  for (const auto& entry : fs::directory_iterator(real + "data"))
    if (entry.path().filename() != "settings.xml")
      fs::copy(entry.path(), Root + "/resources/data/" + entry.path().filename().string(),
               fs::copy_options::recursive);
  std::ofstream(Root + "/resources/data/settings.xml")
      << "<Settings><Width>" << width << "</Width><Height>" << height << "</Height></Settings>";
  // The lookup must point at the tree before FrameworkStartup so every resource loads from it; a
  // failed start aborts, since no benchmark could run.
  OverrideExecutableDirectory(Root + "/bin/");
  FrameworkStartup();
  Settings = TSettings();
  Body.reset(new TProgram());
  if (!Body->Startup()) std::abort();
  // With the limit off, Frame measures the frame's work and not the wait.
  Display()->FrameLimit = false;
}

TProgramRig::~TProgramRig() {
  Body.reset();
  FrameworkShutdown();
  OverrideExecutableDirectory("");
  fs::remove_all(Root);
}

void TProgramRig::Restart(double& startWall, double& startCpu) {
  Body.reset();
  FrameworkShutdown();
  // Both clocks start after the shutdown, so only the start is counted.
  auto wall = std::chrono::steady_clock::now();
  double cpu = ThreadCpuNanoseconds();
  FrameworkStartup();
  Body.reset(new TProgram());
  if (!Body->Startup()) std::abort();
  startCpu = (ThreadCpuNanoseconds() - cpu) / 1e6;
  startWall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count();
  Display()->FrameLimit = false;
}

void TProgramRig::Show(TActiveScreen screen, TLanguage language, int32_t x, int32_t y) {
  if (Settings.Language != language) {
    Settings.Language = language;
    CurrentRun().SetTextsEverywhere();
  }
  Shell().ActiveScreen = screen;
  PushMotion(x, y);
  // Five frames take the pushed pointer in, the screen is set again in case a frame switched it,
  // and five more let hover state settle.
  for (int i = 0; i < 5; ++i) Body->Frame();
  Shell().ActiveScreen = screen;  // a screen's own frame may not leave it
  for (int i = 0; i < 5; ++i) Body->Frame();
}

int RunBenchmarksInWindow(int argc, char** argv, void (*beforeShutdown)()) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  FrameworkStartup();
  if (!App->CreateWindow(800, 600, 32, false)) return 1;
  Display()->FrameLimit = false;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (beforeShutdown) beforeShutdown();
  FrameworkShutdown();
  return 0;
}

long ResidentKilobytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    // The second field of statm is resident pages; if the file can't be opened or parsed, 0 is
    // returned.
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  // With 4096-byte pages the factor is 4, so 1000 pages give 4000 kilobytes.
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

double ThreadCpuNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
}

double FrameMemcpyNanoseconds() {
  TovSurface* display = Display();
  const size_t bytes = size_t(display->GetWidth()) * display->GetHeight() * 4;
  // At 800x600 that is 1,920,000 bytes.
  std::vector<uint8_t> from(bytes, 0x5A), to(bytes);
  std::vector<double> samples;
  for (int round = 0; round < 101; ++round) {
    double start = ThreadCpuNanoseconds();
    std::memcpy(to.data(), from.data(), bytes);
    // The empty asm with a memory clobber keeps the copy from being removed as unused.
    asm volatile("" : : "r"(to.data()) : "memory");
    samples.push_back(ThreadCpuNanoseconds() - start);
  }
  // nth_element moves the median of the 101 samples to index 50, so a few slow copies do not shift
  // the result.
  std::nth_element(samples.begin(), samples.begin() + 50, samples.end());
  return samples[50];
}
