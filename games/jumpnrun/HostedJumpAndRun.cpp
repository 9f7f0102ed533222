#include "games/jumpnrun/HostedJumpAndRun.h"

#include "games/jumpnrun/Game.h"

THostedJumpAndRun::THostedJumpAndRun() { TGame::Instance().Start(); }

void THostedJumpAndRun::Frame(const std::function<void()>& between) {
  TGame& game = TGame::Instance();
  game.Update();
  game.Draw();
  if (between) between();
}

TovRect THostedJumpAndRun::OpaqueArea() const { return TGame::Instance().OpaqueArea(); }

bool THostedJumpAndRun::ShowsResult() const { return TGame::Instance().Finished; }

void LoadJumpAndRunLevel() { TGame::Instance().LoadLevel(); }
