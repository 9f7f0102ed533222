#include "app/GameFactory.h"

// The memory game still declares a random source of its own under the
// framework's name; hidden here until it takes the framework's.
#define ClockSeededRandom MemoryClockSeededRandom
#include "games/memory/Memory.h"
#undef ClockSeededRandom

#include "appdata/Profile.h"
#include "appdata/Records.h"
#include "framework/TAppContainer.h"
#include "framework/TovSurface.h"
#include "games/HostedBasicGame.h"
#include "games/coins/CoinsGame.h"
#include "games/jumpnrun/HostedJumpAndRun.h"
#include "games/quiz/HostedQuiz.h"

namespace {
bool gLevelPending = false;
// The jump'n'run's level, loaded once for the run, and what one play leaves to the next.
std::shared_ptr<const TJumpAndRunLevel> gJumpAndRunLevel;
TJumpAndRunCarryOver gJumpAndRunCarryOver;

// What a game receives of the run: the display's input, the program's clock and
// a booking into the profile and the bests.
TGameContext ShellContext() {
  TGameContext context;
  context.Input = Display();
  context.Clock = TovTicks;
  context.Book = [](const TGameResult& result) {
    Profile().Points += result.Points;
    if (result.Trophy) Profile().Trophies += 1;
    return Records().Offer(result.Game, result.RecordValue);
  };
  return context;
}
}  // namespace

std::unique_ptr<THostedGame> CreateGame(TActiveGame game) {
  LoadPendingGames();
  switch (game) {
    case TActiveGame::MemoryGame: return std::make_unique<THostedBasicGame>(std::make_unique<TMemory>());
    case TActiveGame::JumpAndRun:
      return std::make_unique<THostedJumpAndRun>(ShellContext(), gJumpAndRunLevel, gJumpAndRunCarryOver);
    case TActiveGame::CoinsCollector: return std::make_unique<TCoinsGame>();
    case TActiveGame::QuizGame: return std::make_unique<THostedQuiz>(std::make_unique<TQuiz>());
    case TActiveGame::NoGame: return nullptr;
  }
  return nullptr;
}

void LoadGames() {
  gLevelPending = true;
  gJumpAndRunCarryOver = {};
}

bool LoadPendingGames() {
  if (!gLevelPending) return false;
  gLevelPending = false;
  gJumpAndRunLevel = TJumpAndRunLevel::Load();
  return true;
}

void FreeGames() {
  gJumpAndRunLevel.reset();
  gLevelPending = false;
}
