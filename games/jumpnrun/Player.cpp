#include "games/jumpnrun/Player.h"

TPlayer& TPlayer::Instance() {
  // Never destroyed: its pictures must not be freed after SDL has shut down.
  static TPlayer* player = new TPlayer;
  return *player;
}

void TPlayer::Unload() {
  Figure = std::make_unique<TovSprite>();
  Shadow = std::make_unique<TovSprite>();
}
