// The jump'n'run play the shell is running, for scenario tests that read or set
// its state. A test that asks while no jump'n'run runs stops with a message.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "app/ShellState.h"
#include "games/jumpnrun/HostedJumpAndRun.h"

inline TGame& RunningJumpAndRun() {
  auto* hosted = dynamic_cast<THostedJumpAndRun*>(Shell().RunningGame.get());
  if (!hosted) {
    std::fprintf(stderr, "no jump'n'run is running\n");
    std::abort();
  }
  return hosted->Game();
}
