// Hosts the jump'n'run on the shell's game seam. The shell makes one when the
// player opens the game, with the game's context, the level it loaded once for
// the whole run, and the carry-over it keeps between plays; the hosted game owns
// a fresh play (TGame) for as long as the shell keeps it. Each frame is Update,
// then Draw. The game paints the whole window itself.
#pragma once

#include <memory>

#include "games/GameContext.h"
#include "games/HostedGame.h"
#include "games/jumpnrun/Game.h"

class THostedJumpAndRun : public THostedGame {
 public:
  THostedJumpAndRun(const TGameContext& context, std::shared_ptr<const TJumpAndRunLevel> level,
                    TJumpAndRunCarryOver& carryOver);
  void Frame() override;
  bool PaintsWholeWindow() const override { return true; }
  TovRect OpaqueArea() const override { return Play.OpaqueArea(); }
  bool Settled() const override;
  bool ShowsResult() const override { return Play.Finished; }

  TGame& Game() { return Play; }

 private:
  TGame Play;
};
