/*
 * The toggles change the global Settings in memory as soon as a button is activated. Only Apply
 * saves them, sets the video mode and then asks for the main menu. Captions are composed again
 * only when a key mixed from the toggled values and the language changes. Back reverts to the
 * stored values and gives every screen its texts again if that changed the language.
 */
#include "app/SettingsScreen.h"

#include "app/Run.h"
#include "appdata/Settings.h"
#include "appdata/Texts.h"
#include "framework/TAppContainer.h"

namespace {
void ToggleResolution() {
  // Only the two known sizes swap; any other stored size stays as it is, so activating the button
  // then changes nothing.
  if (Settings.Width == 1024 && Settings.Height == 768) {
    Settings.Width = 800;
    Settings.Height = 600;
  } else if (Settings.Width == 800 && Settings.Height == 600) {
    Settings.Width = 1024;
    Settings.Height = 768;
  }
}

// Stores the settings and opens the window in the stored mode.
void ApplySettings() {
  SaveSettings();
  if (Display()) Display()->SetVideoMode(Settings.Width, Settings.Height, Settings.Bits, Settings.Fullscreen);
}
}  // namespace

void TSettingsScreen::Load() {
  int32_t x = Menu.LargeButtonX();
  Menu.SetUpLargeButton(Fullscreen, x, 200);
  Menu.SetUpLargeButton(Resolution, x, 250);
  Menu.SetUpLargeButton(LowGraphics, x, 300);
  Menu.SetUpLargeButton(Apply, x, 400);
  Ring.Clear();
  for (TovButton* button : {&Fullscreen, &Resolution, &LowGraphics, &Apply}) Ring.Add(*button);
  Ring.Reset();
}

void TSettingsScreen::SetCaptions() {
  // Fullscreen goes to bit 0, low graphics to bit 1 and the language from bit 2; then the width
  // fills the high 32 bits and the height the low 32, e.g. 800 x 600 gives 800 << 32 | 600.
  uint64_t key = MixKey(0, uint64_t(Settings.Fullscreen) | uint64_t(Settings.LowGraphicsMode) << 1 |
                               uint64_t(Settings.Language) << 2);
  key = MixKey(key, uint64_t(uint32_t(Settings.Width)) << 32 | uint32_t(Settings.Height));
  if (key == CaptionKey) return;
  CaptionKey = key;
  Fullscreen.Caption = Tr(Settings.Fullscreen ? Texts::FullscreenOn : Texts::FullscreenOff);
  // For a size other than the two known ones, the resolution caption keeps its previous text.
  if (Settings.Width == 800 && Settings.Height == 600) Resolution.Caption = Tr(Texts::Resolution800);
  if (Settings.Width == 1024 && Settings.Height == 768) Resolution.Caption = Tr(Texts::Resolution1024);
  LowGraphics.Caption = Tr(Settings.LowGraphicsMode ? Texts::LowGraphicsOn : Texts::LowGraphicsOff);
  Apply.Caption = Tr(Texts::Apply);
}

void TSettingsScreen::Handle() {
  TScreenObjects& o = Run.Objects;
  Layer.Show(TActiveScreen::SettingsScreen, 0,
             [] { DrawShadeBox((Settings.Width - 176) / 2, 190, (Settings.Width + 176) / 2, 450); });
  SetCaptions();
  Ring.Update();
  TovButton* buttons[] = {&Fullscreen, &Resolution, &LowGraphics, &Apply};
  for (TovButton* button : buttons) button->Draw();
  // Clips are set after drawing, so a change of focus shows from the next frame on.
  for (TovButton* button : buttons) button->SetClipRect(Ring.Highlighted(*button) ? o.ButtonHover : o.ButtonNormal);
  if (Ring.Activated(Fullscreen)) Settings.Fullscreen = !Settings.Fullscreen;
  if (Ring.Activated(Resolution)) ToggleResolution();
  if (Ring.Activated(LowGraphics)) Settings.LowGraphicsMode = !Settings.LowGraphicsMode;
  if (Ring.Activated(Apply)) {
    ApplySettings();
    Run.Shell.Request(TActiveScreen::MainMenu);
  }
}

// The stored values may hold another language than the one chosen on a menu
// (the games menu's flags do not save): the texts follow whatever Language holds now.
void TSettingsScreen::Back() {
  TLanguage before = Settings.Language;
  // The language is compared before and after the revert because only a language change needs new
  // texts on every screen.
  RevertSettings();
  if (Settings.Language != before) Run.SetTextsEverywhere();
}

void TSettingsScreen::Escape() { Run.Shell.Request(TActiveScreen::MainMenu); }
