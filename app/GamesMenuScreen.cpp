/*
 * Lays out four large game buttons above the language flags in one focus ring, in top-to-bottom
 * order. Each frame it draws the static background through the layer, then the flags and the
 * buttons. A pressed button records the game kind, creates its play through the run's factory and
 * asks for the game screen.
 */
#include "app/GamesMenuScreen.h"

#include "app/Run.h"

void TGamesMenuScreen::EnterGame(TActiveGame game) {
  TShellState& shell = Run.Shell;
  shell.ActiveGame = game;
  // The play is created before the screen is requested, so the game screen's first frame already
  // finds RunningGame set. Create returns nullptr only for NoGame.
  shell.RunningGame = Run.Games.Create(game, Run.GameContext());
  shell.Request(TActiveScreen::InGame);
}

void TGamesMenuScreen::Load() {
  int32_t x = Menu.LargeButtonX();
  Menu.SetUpLargeButton(Discover, x, 200);
  Menu.SetUpLargeButton(Quiz, x, 250);
  Menu.SetUpLargeButton(Memory, x, 300);
  Menu.SetUpLargeButton(Coins, x, 350);
  Ring.Clear();
  for (TovButton* button : {&Discover, &Quiz, &Memory, &Coins}) Ring.Add(*button);
  Menu.AddFlags(Ring);
  Ring.Reset();
}

void TGamesMenuScreen::SetTexts() {
  Menu.SetButtonTexts(Discover, Texts::Discover);
  Menu.SetButtonTexts(Quiz, Texts::Quiz);
  Menu.SetButtonTexts(Memory, Texts::Memory);
  Menu.SetButtonTexts(Coins, Texts::Coins);
}

void TGamesMenuScreen::Enter() {
  Ring.Reset();
  // With NoGame set, a game screen reached later without a game button goes back to the main menu.
  Run.Shell.ActiveGame = TActiveGame::NoGame;
}

void TGamesMenuScreen::Handle() {
  // The hint is cleared before the buttons and flags run, so last frame's hint does not linger
  // into HintLine.
  Run.Shell.HintText.clear();
  Ring.Update();
  Menu.FlagClicks(Ring, false);
  Layer.Show(TActiveScreen::GamesMenu, 0, [this] {
    Run.Objects.OsmLogo.Draw();
    Menu.MenuPanel(400);
    Menu.StatusBarAndBox();
  });
  Menu.DrawFlags(Ring);
  Menu.ButtonStep(Ring, Memory, [this] { EnterGame(TActiveGame::MemoryGame); });
  Menu.ButtonStep(Ring, Discover, [this] { EnterGame(TActiveGame::JumpAndRun); });
  Menu.ButtonStep(Ring, Quiz, [this] { EnterGame(TActiveGame::QuizGame); });
  Menu.ButtonStep(Ring, Coins, [this] { EnterGame(TActiveGame::CoinsCollector); });
  Menu.HintLine();
}
