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
  FlagClicks(true);
  Layer.Show(TActiveScreen::MainMenu, 0, [&] {
    o.CreditsFont.DrawText(MakeVector2i(0, ::Settings.Height - 40), shell.CreditsLine, TovAlign::None,
                           TovAlign::Center);
    o.OsmLogo.Draw();
    MenuPanel(450);
    StatusBarAndBox();
  });
  DrawFlags();
  ButtonStep(Start, [] { RequestScreen(TActiveScreen::GamesMenu); });
  ButtonStep(Map, [] { RequestScreen(TActiveScreen::CityMap); });
  ButtonStep(Trophies, [] { RequestScreen(TActiveScreen::TrophiesScreen); });
  ButtonStep(Settings, [] { RequestScreen(TActiveScreen::SettingsScreen); });
  ButtonStep(Exit, [] { App->Stop(); });
  HintLine();
}

void TMainMenuScreen::Escape() { App->Stop(); }
