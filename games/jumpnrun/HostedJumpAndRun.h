// Hosts the one jump'n'run on the shell's game seam. Creating the adapter starts
// a run; each frame is Update, Draw, then the shell's own step. The game paints
// the whole window itself.
#pragma once

#include "games/HostedGame.h"

class THostedJumpAndRun : public THostedGame {
 public:
  THostedJumpAndRun();
  void Frame() override;
  bool PaintsWholeWindow() const override { return true; }
  TovRect OpaqueArea() const override;
  bool Settled() const override;
  bool ShowsResult() const override;
};

// Loads the jump'n'run's level; the shell calls it once at start-up.
void LoadJumpAndRunLevel();
