#include "app/GameFactory.h"

std::unique_ptr<THostedGame> CreateGame(TActiveGame game) {
  switch (game) {
    case TActiveGame::QuizGame:
    case TActiveGame::JumpAndRun:
    case TActiveGame::MemoryGame:
    case TActiveGame::CoinsCollector:
    case TActiveGame::NoGame: return nullptr;
  }
  return nullptr;
}

void LoadGames() {}
