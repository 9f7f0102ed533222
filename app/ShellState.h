// The state of the screen state machine, kept in one place. Screens ask for a
// change with RequestScreen; the program applies it between frames. Games and
// the map never change the screen.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "games/HostedGame.h"

enum class TActiveScreen : uint8_t {
  MainMenu = 0,
  CityMap = 1,
  InGame = 2,
  GamesMenu = 3,
  TrophiesScreen = 5,
  SettingsScreen = 6,
  QuizMap = 7,
};

enum class TActiveGame : uint8_t {
  NoGame = 0,
  QuizGame = 1,
  JumpAndRun = 2,
  MemoryGame = 3,
  CoinsCollector = 4,
};

struct TShellState {
  TActiveScreen ActiveScreen = TActiveScreen::MainMenu;
  // The screen asked for during this frame; applied after the frame's flip.
  std::optional<TActiveScreen> NextScreen;
  TActiveGame ActiveGame = TActiveGame::NoGame;
  bool ShowFps = false;
  std::string HintText;
  std::string PointsLabel;
  std::string CreditsLine;
  // Bumped whenever a shell text or the points label changes: cached screen
  // layers that show them are composed afresh.
  uint64_t LookVersion = 0;
  // The game the game screen hosts; none on the other screens (but the map look).
  std::unique_ptr<THostedGame> RunningGame;
  // What the running game asked to run when the player comes back from the city
  // map it asked for (QuizMap); freed with the game.
  std::function<void()> BackFromCityMap;

  // Asks for another screen from the next frame on; the last request of a frame
  // wins. The program applies it after the frame's flip.
  void Request(TActiveScreen screen) { NextScreen = screen; }
  // The screen this frame ends on: the one asked for, else the active one. The
  // shell's own frame (header, overlay, back button) follows it, so a screen
  // that was just left already shows the back button.
  TActiveScreen AfterFrame() const { return NextScreen.value_or(ActiveScreen); }
};

// The shell's state of the live run (see app/Run.h).
TShellState& Shell();
