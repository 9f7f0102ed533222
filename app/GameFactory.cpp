#include "app/GameFactory.h"

#include "appdata/Profile.h"
#include "appdata/Records.h"
#include "framework/TovSurface.h"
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
    case TActiveGame::MemoryGame: return std::make_unique<THostedBasicGame>(std::make_unique<TMemory>());
    case TActiveGame::JumpAndRun: return std::make_unique<THostedJumpAndRun>();
    case TActiveGame::CoinsCollector: return std::make_unique<TCoinsGame>();
    case TActiveGame::QuizGame: return std::make_unique<THostedQuiz>(std::make_unique<TQuiz>(), context);
    case TActiveGame::NoGame: return nullptr;
  }
  return nullptr;
}

TGameContext ShellGameContext() {
  TGameContext context;
  context.Input = Display();
  context.Clock = TovTicks;
  context.Random = ClockSeededRandom();
  context.Book = [](const TGameResult& result) {
    Profile().Points += result.Points;
    if (result.Trophy) Profile().Trophies += 1;
    return Records().Offer(result.Game, result.RecordValue);
  };
  context.ShowCityMap = [](std::function<void()> back) {
    Shell().BackFromCityMap = std::move(back);
    RequestScreen(TActiveScreen::QuizMap);
  };
  return context;
}

void LoadGames() { gLevelPending = true; }

bool LoadPendingGames() {
  if (!gLevelPending) return false;
  gLevelPending = false;
  LoadJumpAndRunLevel();
  return true;
}
