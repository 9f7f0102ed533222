#include "games/HostedBasicGame.h"

void THostedBasicGame::Frame(const std::function<void()>& between) {
  if (Game) Game->Draw();
  if (between) between();
  if (Game) Game->Update();
}
