#include "app/StaticLayer.h"

#include "app/ScreenObjects.h"
#include "appdata/Settings.h"
#include "framework/TAppContainer.h"

namespace {
// Left half of the background picture is the main menu's, the right half the others'.
const TovRect kMainBackground{0, 0, 800, 600};
const TovRect kOtherBackground{800, 0, 800, 600};
}  // namespace

void DrawShellBackground(TActiveScreen screen) {
  TovSprite& background = Objects().Background;
  background.SetClipRect(screen == TActiveScreen::MainMenu ? kMainBackground : kOtherBackground);
  TovSurface* display = Display();
  bool covers = background.Image && background.Width() >= display->GetWidth() &&
                background.Height() >= display->GetHeight();
  if (!covers) display->Clear();
  background.Draw();
}

TStaticLayer::TStaticLayer() {
  static std::weak_ptr<TovLayerCache> shared;
  Cache = shared.lock();
  if (!Cache) {
    Cache = std::make_shared<TovLayerCache>();
    shared = Cache;
  }
}

uint64_t TStaticLayer::FullKey(TActiveScreen screen, uint64_t ownKey) const {
  TovSurface* display = Display();
  uint64_t key = MixKey(0, uint64_t(screen));
  key = MixKey(key, uint64_t(display->GetWidth()) << 32 | uint32_t(display->GetHeight()));
  key = MixKey(key, uint64_t(Settings.Language));
  key = MixKey(key, Shell().LookVersion);
  return MixKey(key, ownKey);
}

void TStaticLayer::ComposeBackground(TActiveScreen screen) { DrawShellBackground(screen); }
