#include "app/ShellState.h"

#include "games/BasicGame.h"

TShellState& Shell() {
  static TShellState state;
  return state;
}
