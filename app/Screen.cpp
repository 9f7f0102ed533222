#include "app/Screen.h"

#include <algorithm>
#include <vector>

#include "app/ShellState.h"
#include "app/TrophiesScreen.h"
#include "framework/Pixels.h"

namespace {
// 192 of 255: dark enough for white text, light enough to keep the picture.
constexpr uint8_t kShadeAlpha = 192;

std::vector<TScreen*>& LiveScreens() {
  static std::vector<TScreen*> screens;
  return screens;
}
}  // namespace

TScreen::TScreen() { LiveScreens().push_back(this); }

TScreen::~TScreen() {
  auto& screens = LiveScreens();
  screens.erase(std::remove(screens.begin(), screens.end(), this), screens.end());
}

void TScreen::Back() { RequestScreen(TActiveScreen::MainMenu); }

void TScreen::SetTextsEverywhere() {
  for (TScreen* screen : LiveScreens()) screen->SetTexts();
  BuildPointsLabel();
  ++Shell().LookVersion;
}

void DrawShadeBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  DrawScreenBox(x1, y1, x2, y2, MakeColor(0, 0, 0), kShadeAlpha);
}
