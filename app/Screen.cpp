#include "app/Screen.h"

#include <algorithm>
#include <vector>

#include "app/Run.h"

TScreen::TScreen(TRun& run) : Run(run) { run.Screens.push_back(this); }

TScreen::~TScreen() {
  auto& screens = Run.Screens;
  screens.erase(std::remove(screens.begin(), screens.end(), this), screens.end());
}

void TScreen::Back() { Run.Shell.Request(TActiveScreen::MainMenu); }
