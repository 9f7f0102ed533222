#include "app/ShellState.h"

#include "games/quiz/BasicGame.h"

TShellState& Shell() {
  static TShellState state;
  return state;
}
