/*
 * Creates a new hosted play for each game kind from the games menu and keeps what the jump'n'run
 * shares across plays: its level, decoded once, and a carry-over from one play to the next. Load
 * only marks the level as pending, and Free drops it.
 */
#include "app/GameFactory.h"

#include "games/HostedBasicGame.h"
#include "games/coins/CoinsGame.h"
#include "games/memory/Memory.h"
#include "games/quiz/HostedQuiz.h"

std::unique_ptr<THostedGame> TGameFactory::Create(TActiveGame game, const TGameContext& context) {
  // This decodes the level if Load marked it and nothing has decoded it yet, so the jump'n'run
  // below gets a filled level pointer. Without an earlier Load, the pointer stays empty.
  LoadPending();
  switch (game) {
    case TActiveGame::MemoryGame: return std::make_unique<THostedBasicGame>(std::make_unique<TMemory>(context));
    case TActiveGame::JumpAndRun:
      return std::make_unique<THostedJumpAndRun>(context, JumpAndRunLevel, JumpAndRunCarryOver);
    case TActiveGame::CoinsCollector: return std::make_unique<TCoinsGame>(context);
    case TActiveGame::QuizGame: return std::make_unique<THostedQuiz>(std::make_unique<TQuiz>(context), context);
    case TActiveGame::NoGame: break;
  }
  // NoGame, and any value not listed in the switch, gives no play.
  return nullptr;
}

void TGameFactory::Load() {
  LevelPending = true;
  // A new run starts with nothing carried over between plays.
  JumpAndRunCarryOver = {};
}

bool TGameFactory::LoadPending() {
  if (!LevelPending) return false;
  // The flag is cleared before decoding, so later calls return false and never decode a second
  // time.
  LevelPending = false;
  JumpAndRunLevel = TJumpAndRunLevel::Load();
  return true;
}

void TGameFactory::Free() {
  JumpAndRunLevel.reset();
  LevelPending = false;
}
