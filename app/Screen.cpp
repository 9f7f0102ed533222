#include "app/Screen.h"

#include <algorithm>
#include <vector>

#include "app/Run.h"
#include "app/TrophiesScreen.h"
#include "framework/Pixels.h"

namespace {
// 192 of 255: dark enough for white text, light enough to keep the picture.
constexpr uint8_t kShadeAlpha = 192;
}  // namespace

TScreen::TScreen(TRun& run) : Run(run) { run.Screens.push_back(this); }

TScreen::~TScreen() {
  auto& screens = Run.Screens;
  screens.erase(std::remove(screens.begin(), screens.end(), this), screens.end());
}

void TScreen::Back() { Run.Shell.Request(TActiveScreen::MainMenu); }

void DrawShadeBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  DrawScreenBox(x1, y1, x2, y2, MakeColor(0, 0, 0), kShadeAlpha);
}
