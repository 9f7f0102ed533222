/*
 * Keeps the single live TRun reachable through a file-level pointer, set on construction and
 * cleared on destruction, so the free accessors at the end reach the parts of whichever run is
 * alive. GameContext connects a game back to the run: finished plays go to Book, and a map request
 * stores the way back and asks for the QuizMap screen. Text and label rebuilds bump the shell's
 * LookVersion so cached layers that show them are composed again.
 */
#include "app/Run.h"

#include <stdexcept>
#include <utility>

#include "app/TextUser.h"
#include "appdata/Texts.h"
#include "framework/TAppContainer.h"
#include "framework/TovSurface.h"

namespace {
TRun* gRun = nullptr;
}  // namespace

TRun::TRun() {
  // A second run throws before registering itself, so gRun keeps pointing at the first one.
  if (gRun) throw std::logic_error("a second run while one is alive");
  gRun = this;
}

// The game goes first: its pictures and fonts are freed while everything it
// borrowed from the run still exists.
TRun::~TRun() {
  ReleaseGame();
  Games.Free();
  City.Free();
  gRun = nullptr;
}

TGameContext TRun::GameContext() {
  TGameContext context;
  context.Input = Display();
  context.Clock = TovTicks;
  context.Random = ClockSeededRandom();
  // Both lambdas capture this, so a context must not be used after the run that built it is
  // destroyed.
  context.Book = [this](const TGameResult& result) { return Book(result); };
  context.ShowCityMap = [this](std::function<void()> back) {
    Shell.BackFromCityMap = std::move(back);
    Shell.NextScreen = TActiveScreen::QuizMap;
  };
  return context;
}

bool TRun::Book(const TGameResult& result) {
  Profile.Points += result.Points;
  if (result.Trophy) Profile.Trophies += 1;
  return Records.Offer(result.Game, result.RecordValue);
}

void TRun::ReleaseGame() {
  Shell.BackFromCityMap = nullptr;
  Shell.RunningGame.reset();
}

void TRun::SetTextsEverywhere() {
  for (TTextUser* screen : Screens) screen->SetTexts();
  BuildPointsLabel();
  ++Shell.LookVersion;
}

void TRun::BuildPointsLabel() {
  Shell.PointsLabel = Tr(Texts::PointsPrefix) + std::to_string(Profile.Points) + Tr(Texts::TrophiesPrefix) +
                      std::to_string(Profile.Trophies);
  ++Shell.LookVersion;
  LabelBuiltFrom = TLabelSource{Profile.Name, Profile.Points, Profile.Trophies};
}

// Compared field by field, without copies: steady frames allocate nothing.
void TRun::RefreshPointsLabel() {
  const TLabelSource& built = LabelBuiltFrom;
  // Returns early while the label is still empty, so refreshing starts only after a first build.
  if (Shell.PointsLabel.empty()) return;
  if (built.Points != Profile.Points || built.Trophies != Profile.Trophies || built.Name != Profile.Name)
    BuildPointsLabel();
}

TRun& CurrentRun() {
  if (!gRun) throw std::logic_error("no run is alive");
  return *gRun;
}

TShellState& Shell() { return CurrentRun().Shell; }
TFilterStrip& FilterStrip() { return CurrentRun().City.Strip; }
TMap* CityMapObject() { return CurrentRun().City.Map(); }
TScreenObjects& Objects() { return CurrentRun().Objects; }
TProfile& Profile() { return CurrentRun().Profile; }
TRecords& Records() { return CurrentRun().Records; }
