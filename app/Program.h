// The program body: start-up behind the loading screen, then one call of Frame
// per frame until App->Run goes false. Tests drive it the same way.
#pragma once

#include <string>
#include <utility>

#include "app/CityMapScreen.h"
#include "app/GameHost.h"
#include "app/GamesMenuScreen.h"
#include "app/MainMenuScreen.h"
#include "app/SettingsScreen.h"
#include "app/ShellState.h"
#include "app/TrophiesScreen.h"

class TProgram {
 public:
  // Reads the settings, opens the window and loads every screen. False, with the
  // reason in StartupError, when no window could be opened.
  bool Startup();
  // One pass of the main loop; a screen asked for during it is applied at its end.
  void Frame();
  // True while the main loop should run.
  bool Running() const;
  // Frees the running game and what start-up created.
  void Shutdown();

  TScreen& CurrentScreen();

  TMainMenuScreen MainMenu;
  TGamesMenuScreen GamesMenu;
  TSettingsScreen SettingsScreen;
  TTrophiesScreen TrophiesScreen;
  TGameHost GameHost;
  TCityMapScreen CityMapScreen{false};
  TCityMapScreen QuizMapScreen{true};
  std::string StartupError;

 private:
  void LoadScreenObjects();
  void OpenDefaultWindow();
  void ReleaseLeftGame();
  void DrawBackground();
  void GlobalKeys();
  void BackButton(bool returnGoesBack);
  void Footer();
  TScreen& ScreenFor(TActiveScreen screen);

  int32_t FooterRate = 0;
  std::pair<std::string, std::string> FooterLines;
};

// Runs the whole program on the framework already started; the exit status.
int RunProgram();
