// The program body: start-up behind the loading screen, then one call of Frame
// per frame until App->Run goes false. Tests drive it the same way.
#pragma once

#include <memory>
#include <string>

#include "app/CityMapScreen.h"
#include "app/GameHost.h"
#include "app/Menus.h"
#include "app/SettingsScreen.h"
#include "app/ShellState.h"
#include "app/Trophies.h"

class TProgram {
 public:
  // Reads the settings, opens the window and loads every screen object. False,
  // with the reason in StartupError, when no window could be opened.
  bool Startup();
  // One pass of the main loop.
  void Frame();
  // True while the main loop should run.
  bool Running() const;
  // Frees what start-up created.
  void Shutdown();

  TScreen& CurrentScreen();
  TCityMapScreen& CityMap() { return CityMapScreen; }

  std::string StartupError;

 private:
  void LoadScreenObjects();
  void ReleaseFinishedGames();
  void DrawBackground();
  void GlobalKeys();
  void BackButton();
  void BackClicked();
  // Closes an open panorama or picture, else returns to the main menu.
  void LeaveCityMap();
  void Footer();

  TMainMenuScreen MainMenu;
  TGamesMenuScreen GamesMenu;
  TSettingsScreen SettingsScreen;
  TTrophiesScreen TrophiesScreen;
  TGameHost GameHost;
  TCityMapScreen CityMapScreen;
};

// Runs the whole program on the framework already started; the exit status.
int RunProgram();
