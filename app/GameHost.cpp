#include "app/GameHost.h"

#include "app/GameFactory.h"
#include "app/ScreenObjects.h"
#include "app/ShellState.h"
#include "games/BasicGame.h"

void TGameHost::Handle() {
  TShellState& shell = Shell();
  switch (shell.ActiveGame) {
    case TActiveGame::QuizGame: HostQuiz(); break;
    case TActiveGame::JumpAndRun: RunJumpAndRun(); break;
    case TActiveGame::MemoryGame:
      if (shell.RunningMemory) {
        shell.RunningMemory->Draw();
        shell.RunningMemory->Update();
      }
      break;
    case TActiveGame::NoGame:
    case TActiveGame::CoinsCollector: break;
  }
}

void TGameHost::HostQuiz() {
  TShellState& shell = Shell();
  if (!shell.RunningQuiz) return;
  shell.RunningQuiz->Draw();
  TovSprite& joker = Objects().Joker;
  joker.SetClipRect(shell.JokerAvailable ? MakeRect(0, 0, 72, 90) : MakeRect(72, 0, 72, 90));
  joker.Draw();
  if (joker.Visible && joker.Clicked() && shell.JokerAvailable) shell.ActiveScreen = TActiveScreen::QuizMap;
  shell.RunningQuiz->Update();
}
