/*
 * Either game call is skipped when no game is held; AfterDraw still runs.
 */
#include "games/HostedBasicGame.h"

void THostedBasicGame::Frame() {
  if (Game) Game->Draw();
  AfterDraw();
  if (Game) Game->Update();
}
