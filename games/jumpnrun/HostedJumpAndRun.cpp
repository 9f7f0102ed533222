#include "games/jumpnrun/HostedJumpAndRun.h"

#include "games/jumpnrun/Game.h"

THostedJumpAndRun::THostedJumpAndRun() { TGame::Instance().Start(); }

void THostedJumpAndRun::Frame() {
  TGame& game = TGame::Instance();
  game.Update();
  game.Draw();
}

// Paused (the end panel pauses too), only a jump still in the air moves.
bool THostedJumpAndRun::Settled() const {
  const TGame& game = TGame::Instance();
  return game.Paused && !game.Jumping;
}

TovRect THostedJumpAndRun::OpaqueArea() const { return TGame::Instance().OpaqueArea(); }

bool THostedJumpAndRun::ShowsResult() const { return TGame::Instance().Finished; }

void LoadJumpAndRunLevel() { TGame::Instance().LoadLevel(); }
