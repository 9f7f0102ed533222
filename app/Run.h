// The run: the one object that owns everything this run of the program holds,
// created by the program body before its first frame and destroyed after its
// last, in one order (the running game first, then the games' data, the city,
// the shared screen objects, the bests and the profile). Screens receive it;
// games receive only a narrow context built from it (GameContext).
//
// Shell(), Objects(), Profile() and Records() name the parts of the live run;
// there is exactly one run alive while the program runs, and none before or after.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/City.h"
#include "app/GameFactory.h"
#include "app/ScreenObjects.h"
#include "app/ShellState.h"
#include "appdata/Profile.h"
#include "appdata/Records.h"
#include "framework/TovLayerCache.h"
#include "games/GameContext.h"

class TTextUser;

class TRun {
 public:
  TRun();
  ~TRun();
  TRun(const TRun&) = delete;
  TRun& operator=(const TRun&) = delete;

  // The context of a new play: the display's input record, the program's clock,
  // a clock-seeded random source, the booking into this run's profile and bests,
  // and the look at the city map (the QuizMap screen, with the way back).
  TGameContext GameContext();
  // Books a finished play: its points and trophy into the profile, its value
  // offered to the bests; true when it is a new best.
  bool Book(const TGameResult& result);
  // Frees the running game and its way back from the map (a left game).
  void ReleaseGame();
  // Gives every screen its texts in the current language, then rebuilds the
  // points label.
  void SetTextsEverywhere();
  // Recomposes the points label from the profile in the current language.
  void BuildPointsLabel();
  // Rebuilds the points label when the profile's name, points or trophies differ
  // from those it was last built from; the program calls it every frame, so a
  // game that books points shows them however the player leaves it.
  void RefreshPointsLabel();

  // What shows texts (the program's screens), each registered by its own
  // construction; given its texts on every language change.
  std::vector<TTextUser*> Screens;
  // Declared in the order they are built; destroyed the other way round.
  TProfile Profile;
  TRecords Records;
  TScreenObjects Objects;
  TCity City;
  TGameFactory Games;
  TShellState Shell;
  // The one cache every screen's static layer shares: only the screen on show
  // needs its layer, so one window-sized copy serves them all.
  TovLayerCache Layers;

 private:
  // The profile values the points label was last built from.
  struct TLabelSource {
    std::string Name;
    int32_t Points = 0, Trophies = 0;
  };
  TLabelSource LabelBuiltFrom;
};

// The live run; only valid between its construction and destruction.
TRun& CurrentRun();
// The parts of the live run.
TShellState& Shell();
TScreenObjects& Objects();
TProfile& Profile();
TRecords& Records();
