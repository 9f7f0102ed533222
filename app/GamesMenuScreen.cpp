#include "app/GamesMenuScreen.h"

#include "app/GameFactory.h"
#include "app/MenuWidgets.h"
#include "app/ScreenObjects.h"

void EnterGame(TActiveGame game) {
  TShellState& shell = Shell();
  shell.ActiveGame = game;
  shell.RunningGame = CreateGame(game, ShellGameContext());
  RequestScreen(TActiveScreen::InGame);
}

void TGamesMenuScreen::Load() {
  int32_t x = LargeButtonX();
  SetUpLargeButton(Discover, x, 200);
  SetUpLargeButton(Quiz, x, 250);
  SetUpLargeButton(Memory, x, 300);
  SetUpLargeButton(Coins, x, 350);
  Ring.Clear();
  for (TovButton* button : {&Discover, &Quiz, &Memory, &Coins}) Ring.Add(*button);
  AddFlags(Ring);
  Ring.Reset();
}

void TGamesMenuScreen::SetTexts() {
  SetButtonTexts(Discover, Texts::Discover);
  SetButtonTexts(Quiz, Texts::Quiz);
  SetButtonTexts(Memory, Texts::Memory);
  SetButtonTexts(Coins, Texts::Coins);
}

void TGamesMenuScreen::Handle() {
  TShellState& shell = Shell();
  shell.HintText.clear();
  shell.ActiveGame = TActiveGame::NoGame;
  Ring.Update();
  FlagClicks(Ring, false);
  Layer.Show(TActiveScreen::GamesMenu, 0, [] {
    Objects().OsmLogo.Draw();
    MenuPanel(400);
    StatusBarAndBox();
  });
  DrawFlags(Ring);
  ButtonStep(Ring, Memory, [] { EnterGame(TActiveGame::MemoryGame); });
  ButtonStep(Ring, Discover, [] { EnterGame(TActiveGame::JumpAndRun); });
  ButtonStep(Ring, Quiz, [] { EnterGame(TActiveGame::QuizGame); });
  ButtonStep(Ring, Coins, [] { EnterGame(TActiveGame::CoinsCollector); });
  HintLine();
}
