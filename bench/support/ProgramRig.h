// Runs the real program for benchmarks: a private resource tree (the build's
// pictures and font, copies of its data files, a settings file written for the
// asked window size), the framework started with SDL's dummy drivers, and the
// frame limit off. One rig at a time; asking for another size restarts it.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "app/Program.h"
#include "appdata/Settings.h"

class TProgramRig {
 public:
  // The rig for this window size, started on first use.
  static TProgramRig& At(int32_t width, int32_t height);
  static void StopAll();

  TProgram& Program() { return *Body; }
  // Frees the program and the framework, then starts both again; `startWall` and
  // `startCpu` get the milliseconds the start alone took (the shut-down waits for
  // SDL's audio thread and does not count).
  void Restart(double& startWall, double& startCpu);
  // Puts the program on a screen in a language, the pointer resting at (x, y),
  // and runs a few frames so that caches and hover pictures settle.
  void Show(TActiveScreen screen, TLanguage language, int32_t x, int32_t y);
  void Frame() { Body->Frame(); }
  int32_t Width() const { return W; }
  int32_t Height() const { return H; }

 private:
  TProgramRig(int32_t width, int32_t height);
  ~TProgramRig();
  int32_t W, H;
  std::string Root;
  std::unique_ptr<TProgram> Body;
};

// Runs the registered benchmarks in an 800x600 window of SDL's dummy driver with
// the frame limit off; `beforeShutdown` frees what the benchmarks kept. The exit status.
int RunBenchmarksInWindow(int argc, char** argv, void (*beforeShutdown)() = nullptr);
// Resident size of this process in kilobytes.
long ResidentKilobytes();
// CPU time of the calling thread: a loaded machine's other work does not count.
double ThreadCpuNanoseconds();
// Nanoseconds one memcpy of a frame of the display's size takes here, now: the
// floor every frame figure is divided by (the median of many copies, in thread CPU time).
double FrameMemcpyNanoseconds();
