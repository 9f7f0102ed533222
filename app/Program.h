// The program body: start-up behind the loading screen, then one call of Frame
// per frame until App->Run goes false. Tests drive it the same way.
#pragma once

#include <string>
#include <utility>

#include "app/CityMapScreen.h"
#include "app/GameHost.h"
#include "app/GamesMenuScreen.h"
#include "app/MainMenuScreen.h"
#include "app/Run.h"
#include "app/SettingsScreen.h"
#include "app/ShellState.h"
#include "app/TrophiesScreen.h"

class TProgram {
 public:
  TProgram() = default;
  // Shuts down if that has not happened yet.
  ~TProgram();
  TProgram(const TProgram&) = delete;
  TProgram& operator=(const TProgram&) = delete;

  // Reads the settings, opens the window and loads every screen. False, with the
  // reason in StartupError, when no window could be opened.
  bool Startup();
  // One pass of the main loop; a screen asked for during it is applied at its end.
  void Frame();
  // True while the main loop should run.
  bool Running() const;
  // Frees the running game and the city's pictures (the rest goes with the run).
  void Shutdown();

  TScreen& CurrentScreen();

  // A frame rests (draws and sends nothing, only keeps the pace and reads input)
  // when the screen says it is settled, no input arrived during the last
  // kQuietFrames frames, and the last frame drawn came out equal to the one
  // before it. The quiet frames let a look that follows input one or two frames
  // late (a hover picture chosen after drawing) reach the screen first.
  static constexpr int32_t kQuietFrames = 3;
  // Off, every frame is drawn (benchmarks of the frame work use that).
  bool RestWhenSettled = true;
  // Frames that rested so far.
  uint64_t RestedFrames = 0;

  // Everything this run holds; built before the screens, freed after them.
  TRun Run;
  TMainMenuScreen MainMenu{Run};
  TGamesMenuScreen GamesMenu{Run};
  TSettingsScreen SettingsScreen{Run};
  TTrophiesScreen TrophiesScreen{Run};
  TGameHost GameHost{Run};
  TCityMapScreen CityMapScreen{Run, false};
  TCityMapScreen QuizMapScreen{Run, true};
  std::string StartupError;

 private:
  void LoadScreenObjects();
  // Applies a screen asked for during the frame: Leave, then Enter.
  void ChangeScreen();
  void OpenDefaultWindow();
  void ReleaseLeftGame();
  void DrawBackground();
  void GlobalKeys();
  void BackButton(bool returnGoesBack);
  void Footer();
  TScreen& ScreenFor(TActiveScreen screen);
  bool MayRest(const TScreen& screen) const;
  bool LoadDeferred();
  // After each pump: counts the frames without input (or a shell change).
  void NoteInput();

  int32_t FooterRate = 0;
  uint64_t InputSeen = 0, LookSeen = 0;
  int32_t QuietFrames = 0;
  std::pair<std::string, std::string> FooterLines;
};

// Runs the whole program on the framework already started; the exit status.
int RunProgram();
