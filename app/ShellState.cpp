/*
 * A function-local static TShellState backs Shell(); requests set NextScreen, and
 * ApplyScreenRequest moves it into ActiveScreen once, then clears it.
 */
#include "app/ShellState.h"

TShellState& Shell() {
  static TShellState state;
  return state;
}

void RequestScreen(TActiveScreen screen) { Shell().NextScreen = screen; }

TActiveScreen ScreenAfterFrame() {
  const TShellState& shell = Shell();
  return shell.NextScreen.value_or(shell.ActiveScreen);
}

void ApplyScreenRequest() {
  TShellState& shell = Shell();
  if (!shell.NextScreen) return;
  shell.ActiveScreen = *shell.NextScreen;
  shell.NextScreen.reset();
}
