// The program body: start-up, then one call per frame until App->Run goes false.
#pragma once

#include <string>

class TProgram {
 public:
  // Reads the settings and opens the window. False, with the reason in
  // StartupError, when no window could be opened.
  bool Startup();
  // One pass of the main loop: clear, handle keys and the screen, draw, Flip.
  void Frame();
  // True while the main loop should run.
  bool Running() const;
  void Shutdown();

  std::string StartupError;
};

// Runs the whole program on the framework already started; the exit status.
int RunProgram();
