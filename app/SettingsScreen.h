// Full screen, resolution and low-graphics toggles, applied and saved at once by
// the apply button. The back button drops toggles not yet applied and stays;
// Escape returns to the main menu and keeps them in memory, neither saved nor applied.
// The keyboard focus starts on the full-screen button.
#pragma once

#include "app/MenuWidgets.h"
#include "app/Screen.h"
#include "app/StaticLayer.h"
#include "framework/TovButton.h"
#include "framework/TovFocusRing.h"

class TSettingsScreen : public TScreen {
 public:
  using TScreen::TScreen;
  void Load() override;
  void Enter() override { Ring.Reset(); }
  bool ComposesBackground() const override { return true; }
  // Nothing moves here without input.
  bool Settled() const override { return true; }
  void Handle() override;
  void Back() override;
  void Escape() override;

  TovButton Fullscreen, Resolution, LowGraphics, Apply;
  TovFocusRing Ring;

 private:
  TMenuWidgets Menu{Run};
  // The captions follow the values in memory; they are composed again only when
  // one of those values (or the language) changed.
  void SetCaptions();
  uint64_t CaptionKey = 0;
  TStaticLayer Layer{Run};
};
