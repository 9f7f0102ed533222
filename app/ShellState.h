// The state of the screen state machine, kept in one place. Only the shell
// changes ActiveScreen; games and the map never do.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class TBasicGame;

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
  TActiveGame ActiveGame = TActiveGame::NoGame;
  bool ShowFps = false;
  bool JokerAvailable = false;
  std::string HintText;
  std::string PointsLabel;
  std::string CreditsLine;
  std::unique_ptr<TBasicGame> RunningQuiz;
  std::unique_ptr<TBasicGame> RunningMemory;
};

// The shell's state of this run.
TShellState& Shell();
