#include "app/GameFactory.h"

#include "games/HostedBasicGame.h"
#include "games/coins/CoinsGame.h"
#include "games/jumpnrun/HostedJumpAndRun.h"
#include "games/memory/Memory.h"
#include "games/quiz/HostedQuiz.h"

namespace {
bool gLevelPending = false;
}  // namespace

std::unique_ptr<THostedGame> CreateGame(TActiveGame game, const TGameContext& context) {
  LoadPendingGames();
  switch (game) {
    case TActiveGame::MemoryGame: return std::make_unique<THostedBasicGame>(std::make_unique<TMemory>(context));
    case TActiveGame::JumpAndRun: return std::make_unique<THostedJumpAndRun>();
    case TActiveGame::CoinsCollector: return std::make_unique<TCoinsGame>(context);
    case TActiveGame::QuizGame: return std::make_unique<THostedQuiz>(std::make_unique<TQuiz>(context), context);
    case TActiveGame::NoGame: return nullptr;
  }
  return nullptr;
}

void LoadGames() { gLevelPending = true; }

bool LoadPendingGames() {
  if (!gLevelPending) return false;
  gLevelPending = false;
  LoadJumpAndRunLevel();
  return true;
}
