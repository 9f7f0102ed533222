#include "app/SettingsScreen.h"

#include "app/ScreenObjects.h"
#include "appdata/Settings.h"
#include "app/ShellState.h"
#include "appdata/Texts.h"
#include "framework/TAppContainer.h"

namespace {
void SetCaptions() {
  TScreenObjects& o = Objects();
  o.Fullscreen.Caption = Tr(Settings.Fullscreen ? Texts::FullscreenOn : Texts::FullscreenOff);
  if (Settings.Width == 800 && Settings.Height == 600) o.Resolution.Caption = Tr(Texts::Resolution800);
  if (Settings.Width == 1024 && Settings.Height == 768) o.Resolution.Caption = Tr(Texts::Resolution1024);
  o.LowGraphics.Caption = Tr(Settings.LowGraphicsMode ? Texts::LowGraphicsOn : Texts::LowGraphicsOff);
  o.Apply.Caption = Tr(Texts::Apply);
}

void ToggleResolution() {
  if (Settings.Width == 1024 && Settings.Height == 768) {
    Settings.Width = 800;
    Settings.Height = 600;
  } else if (Settings.Width == 800 && Settings.Height == 600) {
    Settings.Width = 1024;
    Settings.Height = 768;
  }
}

void ApplySettings() {
  SaveSettings();
  if (Display()) Display()->SetVideoMode(Settings.Width, Settings.Height, Settings.Bits, Settings.Fullscreen);
  Shell().ActiveScreen = TActiveScreen::MainMenu;
}
}  // namespace

void TSettingsScreen::Handle() {
  TScreenObjects& o = Objects();
  DrawShadeBox((Settings.Width - 176) / 2, 190, (Settings.Width + 176) / 2, 450);
  SetCaptions();
  TovButton* buttons[] = {&o.Fullscreen, &o.Resolution, &o.LowGraphics, &o.Apply};
  for (TovButton* button : buttons) button->Draw();
  for (TovButton* button : buttons) button->SetClipRect(button->MouseOver() ? o.ButtonHover : o.ButtonNormal);
  if (o.Fullscreen.Clicked()) Settings.Fullscreen = !Settings.Fullscreen;
  if (o.Resolution.Clicked()) ToggleResolution();
  if (o.LowGraphics.Clicked()) Settings.LowGraphicsMode = !Settings.LowGraphicsMode;
  if (o.Apply.Clicked()) ApplySettings();
}
