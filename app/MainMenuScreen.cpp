#include "app/MainMenuScreen.h"

#include "app/MenuWidgets.h"
#include "app/ScreenObjects.h"
#include "app/ShellState.h"
#include "framework/TAppContainer.h"

void TMainMenuScreen::Load() {
  int32_t x = LargeButtonX();
  SetUpLargeButton(Start, x, 200);
  SetUpLargeButton(Map, x, 250);
  SetUpLargeButton(Trophies, x, 300);
  SetUpLargeButton(Settings, x, 350);
  SetUpLargeButton(Exit, x, 400);
  Ring.Clear();
  for (TovButton* button : {&Start, &Map, &Trophies, &Settings, &Exit}) Ring.Add(*button);
  AddFlags(Ring);
  Ring.Reset();
}

void TMainMenuScreen::SetTexts() {
  SetButtonTexts(Start, Texts::Start);
  SetButtonTexts(Map, Texts::Map);
  SetButtonTexts(Trophies, Texts::Trophies);
  SetButtonTexts(Settings, Texts::Settings);
  SetButtonTexts(Exit, Texts::Exit);
  TScreenObjects& o = Objects();
  o.GermanFlag.Description = Tr(Texts::GermanFlagHint);
  o.EnglishFlag.Description = Tr(Texts::EnglishFlagHint);
  Shell().CreditsLine = Tr(Texts::CreditsPrefix) + MapProviderAddress + ")";
}

void TMainMenuScreen::Handle() {
  TShellState& shell = Shell();
  TScreenObjects& o = Objects();
  shell.HintText.clear();
  shell.ActiveGame = TActiveGame::NoGame;
  Ring.Update();
  FlagClicks(Ring, true);
  Layer.Show(TActiveScreen::MainMenu, 0, [&] {
    o.CreditsFont.DrawText(MakeVector2i(0, ::Settings.Height - 40), shell.CreditsLine, TovAlign::None,
                           TovAlign::Center);
    o.OsmLogo.Draw();
    MenuPanel(450);
    StatusBarAndBox();
  });
  DrawFlags(Ring);
  ButtonStep(Ring, Start, [] { RequestScreen(TActiveScreen::GamesMenu); });
  ButtonStep(Ring, Map, [] { RequestScreen(TActiveScreen::CityMap); });
  ButtonStep(Ring, Trophies, [] { RequestScreen(TActiveScreen::TrophiesScreen); });
  ButtonStep(Ring, Settings, [] { RequestScreen(TActiveScreen::SettingsScreen); });
  ButtonStep(Ring, Exit, [] { App->Stop(); });
  HintLine();
}

void TMainMenuScreen::Escape() { App->Stop(); }
