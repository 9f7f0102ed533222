/*
 * Draws the shell background for a static layer and builds the layer cache's key.
 * DrawShellBackground clips the picture to the current screen's half with ShellBackgroundClip,
 * then draws it. FullKey chains the screen, display size, language and look version into the
 * screen's own key.
 */
#include "app/StaticLayer.h"

#include <algorithm>

#include "app/Run.h"
#include "appdata/Settings.h"
#include "framework/TAppContainer.h"

TovRect ShellBackgroundClip(TActiveScreen screen, TovVector2i picture, TovVector2i window) {
  const int32_t half = picture.x / 2;
  const int32_t left = screen == TActiveScreen::MainMenu ? 0 : half;
  // Centres the window within the half; on other screens this adds to `half`, so a 2048-wide
  // picture at 800 wide starts at x 1136.
  const int32_t inset = std::max(0, (half - window.x) / 2);
  return MakeRect(left + inset, 0, std::max(0, std::min(window.x, half)), std::max(0, std::min(window.y, picture.y)));
}

void DrawShellBackground(TScreenObjects& objects, TActiveScreen screen) {
  TovSprite& background = objects.Background;
  TovSurface* display = Display();
  background.SetClipRect(ShellBackgroundClip(screen, MakeVector2i(background.ImageWidth(), background.ImageHeight()),
                                             MakeVector2i(display->GetWidth(), display->GetHeight())));
  bool covers = background.Image && background.Width() >= display->GetWidth() &&
                background.Height() >= display->GetHeight();
  if (!covers) display->Clear();
  background.Draw();
}

TStaticLayer::TStaticLayer(TRun& run) : Run(run), Cache(&run.Layers) {}

uint64_t TStaticLayer::FullKey(TActiveScreen screen, uint64_t ownKey) const {
  TovSurface* display = Display();
  uint64_t key = MixKey(0, uint64_t(screen));
  // Width goes in the high 32 bits and height in the low 32, so 800x600 and 600x800 give different
  // keys.
  key = MixKey(key, uint64_t(display->GetWidth()) << 32 | uint32_t(display->GetHeight()));
  key = MixKey(key, uint64_t(Settings.Language));
  key = MixKey(key, Run.Shell.LookVersion);
  return MixKey(key, ownKey);
}

void TStaticLayer::ComposeBackground(TActiveScreen screen) { DrawShellBackground(Run.Objects, screen); }
