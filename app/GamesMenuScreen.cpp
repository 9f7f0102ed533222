#include "app/GamesMenuScreen.h"

#include "app/GameFactory.h"
#include "app/MenuWidgets.h"
#include "app/ScreenObjects.h"

void EnterGame(TActiveGame game) {
  TShellState& shell = Shell();
  shell.ActiveGame = game;
  shell.RunningGame = CreateGame(game);
  // Every game starts with its look at the map unused; only games that have one show the joker.
  shell.JokerAvailable = true;
  RequestScreen(TActiveScreen::InGame);
}

void TGamesMenuScreen::Load() {
  int32_t x = LargeButtonX();
  SetUpLargeButton(Discover, x, 200);
  SetUpLargeButton(Quiz, x, 250);
  SetUpLargeButton(Memory, x, 300);
  SetUpLargeButton(Coins, x, 350);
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
  FlagClicks(false);
  Layer.Show(TActiveScreen::GamesMenu, 0, [] {
    Objects().OsmLogo.Draw();
    MenuPanel(400);
    StatusBarAndBox();
  });
  DrawFlags();
  ButtonStep(Memory, [] { EnterGame(TActiveGame::MemoryGame); });
  ButtonStep(Discover, [] { EnterGame(TActiveGame::JumpAndRun); });
  ButtonStep(Quiz, [] { EnterGame(TActiveGame::QuizGame); });
  ButtonStep(Coins, [] { EnterGame(TActiveGame::CoinsCollector); });
  HintLine();
}
