// Velmora: discover the city of Dererozi in play.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/Program.h"
#include "framework/TAppContainer.h"
#include "framework/TovLogger.h"

int main() {
  // When X cannot be reached (no DISPLAY, or one whose server does not answer),
  // SDL 1.2 falls back to text-mode drivers (aalib, caca) that flood the terminal
  // and leave a game nobody can see or quit; pin X11 unless the user chose a
  // driver, so a missing display fails.
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "x11", 1);
  try {
    Logger();  // a program that cannot write its log must not start
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velmora: %s\n", e.what());
    return 1;
  }
  return RunFramework(RunProgram);
}
