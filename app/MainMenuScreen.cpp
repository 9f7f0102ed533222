/*
 * Lays out the main menu's five large buttons and the language flags in one focus ring, starting
 * on Start. The translated captions, the flag hints and the credits line are rebuilt on each
 * language change. Each frame it draws the static background (credits, logo, panel, status bar)
 * through the layer, then steps the flags and buttons. A button asks the shell for the next
 * screen; Exit and Escape stop the application.
 */
#include "app/MainMenuScreen.h"

#include "app/Run.h"
#include "framework/TAppContainer.h"

void TMainMenuScreen::Load() {
  int32_t x = Menu.LargeButtonX();
  Menu.SetUpLargeButton(Start, x, 200);
  Menu.SetUpLargeButton(Map, x, 250);
  Menu.SetUpLargeButton(Trophies, x, 300);
  // The member button named Settings hides the global settings object inside this class, so code
  // here reaches the global as ::Settings.
  Menu.SetUpLargeButton(Settings, x, 350);
  Menu.SetUpLargeButton(Exit, x, 400);
  Ring.Clear();
  for (TovButton* button : {&Start, &Map, &Trophies, &Settings, &Exit}) Ring.Add(*button);
  Menu.AddFlags(Ring);
  Ring.Reset();
}

void TMainMenuScreen::SetTexts() {
  Menu.SetButtonTexts(Start, Texts::Start);
  Menu.SetButtonTexts(Map, Texts::Map);
  Menu.SetButtonTexts(Trophies, Texts::Trophies);
  Menu.SetButtonTexts(Settings, Texts::Settings);
  Menu.SetButtonTexts(Exit, Texts::Exit);
  TScreenObjects& o = Run.Objects;
  o.GermanFlag.Description = Tr(Texts::GermanFlagHint);
  o.EnglishFlag.Description = Tr(Texts::EnglishFlagHint);
  // The credits line is composed once per language change and kept in the shell, so the layer's
  // drawing only has to print it.
  Run.Shell.CreditsLine = Tr(Texts::CreditsPrefix) + MapProviderAddress + ")";
}

void TMainMenuScreen::Enter() {
  Ring.Reset();
  // Resetting the game kind means that a game screen reached from here without a game button
  // returns to the main menu.
  Run.Shell.ActiveGame = TActiveGame::NoGame;
}

void TMainMenuScreen::Handle() {
  TShellState& shell = Run.Shell;
  TScreenObjects& o = Run.Objects;
  shell.HintText.clear();
  Ring.Update();
  Menu.FlagClicks(Ring, true);
  Layer.Show(TActiveScreen::MainMenu, 0, [&] {
    // The credits sit 40 pixels above the window's bottom edge, for any window height.
    o.CreditsFont.DrawText(MakeVector2i(0, ::Settings.Height - 40), shell.CreditsLine, TovAlign::None,
                           TovAlign::Center);
    o.OsmLogo.Draw();
    Menu.MenuPanel(450);
    Menu.StatusBarAndBox();
  });
  Menu.DrawFlags(Ring);
  Menu.ButtonStep(Ring, Start, [this] { Run.Shell.Request(TActiveScreen::GamesMenu); });
  Menu.ButtonStep(Ring, Map, [this] { Run.Shell.Request(TActiveScreen::CityMap); });
  Menu.ButtonStep(Ring, Trophies, [this] { Run.Shell.Request(TActiveScreen::TrophiesScreen); });
  Menu.ButtonStep(Ring, Settings, [this] { Run.Shell.Request(TActiveScreen::SettingsScreen); });
  // Exit stops the application directly, as Escape does.
  Menu.ButtonStep(Ring, Exit, [] { App->Stop(); });
  Menu.HintLine();
}

void TMainMenuScreen::Escape() { App->Stop(); }
