#include "app/LoadScreen.h"

#include <cmath>

#include "framework/Pixels.h"
#include "framework/TAppContainer.h"

TLoadScreen::TLoadScreen(const std::string& fileName, const TovRect& logoRect,
                         const TovRect& barRect, TovColor barColor)
    : Logo(new TovSprite()), LogoRect(logoRect), BarRect(barRect), BarColor(barColor) {
  Logo->LoadImage(fileName, LogoRect);
  Logo->SetColorKeyFromPixel(MakeVector2i(0, 0));
  Logo->ConvertToDisplayFormat(TovDisplayFormatMode::Opaque);
  if (TovSurface* display = Display())
    Logo->Position = MakeVector2i((display->GetWidth() - LogoRect.w) / 2,
                                  (display->GetHeight() - LogoRect.h) / 2);
}

TLoadScreen::~TLoadScreen() { delete Logo; }

int32_t TLoadScreen::BarWidth() const {
  if (StepCount <= 0) return 0;
  // The bar starts one pixel wide and, after the last step, reaches the frame's
  // right line: rounding halves to even (the default mode) plus one.
  const double fill = static_cast<double>(Progress) / StepCount * BarRect.w;
  // Past the window the fill is clipped anyway; the bound keeps the cast defined.
  return static_cast<int32_t>(std::nearbyint(std::fmin(std::fmax(fill, -1e9), 1e9))) + 1;
}

void TLoadScreen::Draw() {
  TovSurface* display = Display();
  if (!display) return;
  Logo->Draw();
  const int32_t bx = BarRect.x, by = BarRect.y, bw = BarRect.w, bh = BarRect.h;
  const TovColor black = MakeColor(0, 0, 0);
  DrawScreenLine(bx - 1, by - 1, bx + bw + 1, by - 1, black);
  DrawScreenLine(bx - 1, by - 1, bx - 1, by + bh - 1, black);
  DrawScreenLine(bx + bw + 1, by - 1, bx + bw + 1, by + bh - 1, black);
  DrawScreenLine(bx - 1, by + bh, bx + bw + 1, by + bh, black);
  if (StepCount > 0) FillScreenRect(MakeRect(bx, by, BarWidth(), bh), BarColor);
  display->FlipWithoutDelay();
}

void TLoadScreen::Step() {
  ++Progress;
  Draw();
}
