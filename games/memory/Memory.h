// The memory game: 15 pairs of picture cards face down on a 6 x 5 board. Each
// turn the player turns two cards; they stay face up for 45 frames, then a pair
// leaves the board (10 points) and any other cards turn back. A side panel shows
// the clock, the points and the pairs left; once every pair is found a centred
// result panel names the rank by whole minutes, and the points (and a trophy
// under three minutes) are booked into the profile exactly once, and the time is
// offered to the best results (the panel says when it is a new best). Leaving
// early books nothing. All texts are German, stored as Latin-1 bytes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/TovSprite.h"
#include "framework/TovTimer.h"
#include "framework/TovTrueTypeFont.h"
#include "framework/Types.h"
#include "games/BasicGame.h"
#include "games/memory/MemoryData.h"
#include "games/memory/MemoryDeal.h"

// Where the game's randomness and time come from; empty members mean the real
// ones (a clock-seeded generator per game, SDL's millisecond counter). Tests
// install their own to deal known boards and to move the clock by hand.
struct TMemorySources {
  TMemoryRandom Random;
  TovTimer::TickSource Ticks;
};

// Board layout in window pixels, fixed whatever the window size.
constexpr int32_t kBoardLeft = 20, kBoardTop = 100, kCardPitch = 100;
// Frames two turned cards stay face up: 0.75 s at the mini-games' 60 frames/s.
constexpr uint8_t kRevealFrames = 45;
constexpr int32_t kPointsPerPair = 10;
// Finishing within this many whole minutes wins a trophy.
constexpr int32_t kTrophyMinutes = 3;

class TMemory : public TBasicGame {
 public:
  TMemory();
  explicit TMemory(TMemorySources sources);
  ~TMemory() override;
  TMemory(const TMemory&) = delete;
  TMemory& operator=(const TMemory&) = delete;

  // Font, clock and the card board; the constructor calls it once.
  void Initialize() override;
  // The cards, then the side panel while pairs remain, else the result panel.
  void Draw() override;
  // Hover, taking cards, and the end of a turn after the reveal delay.
  void Update() override;

  // Resets the score, starts the clock and deals a fresh board face down.
  void NewGame();
  void DrawHud();
  // Also books the result, once per game.
  void DrawResult();
  // Advances the clock to the time elapsed since the game started and returns it
  // as "mm:ss".
  std::string TimeText();
  // The top-left corner of the card in the given cell.
  static TovVector2i CardPosition(int32_t column, int32_t row);
  // The rank line of the result panel for the minutes taken.
  static std::string TrophyLine(int32_t minutes);

  TMemoryData& Card(int32_t column, int32_t row) { return *Cards[column][row]; }

  int32_t FirstValue = -1;
  TovVector2i FirstCell{-1, -1};
  int32_t SecondValue = -1;
  TovVector2i SecondCell{-1, -1};
  uint8_t OpenCount = 0;
  uint8_t RemainingPairs = kMemoryPictures;
  uint8_t RevealFrames = 0;
  int32_t Points = 0;
  std::unique_ptr<TovTrueTypeFont> Font;
  // The three text lines of whichever panel shows, each drawn by its own user of
  // Font's handle, so that a line whose text has not changed is not rendered again;
  // the fourth is the result panel's "new best" line, in gold.
  std::array<TovTrueTypeFont, 4> Lines;
  int32_t Minutes = 0;
  int32_t Seconds = 0;
  // Started with each game; the clock shows its elapsed milliseconds.
  std::unique_ptr<TovTimer> SecondTimer;
  bool ResultBooked = false;
  // The finished game's time beat the player's best so far.
  bool NewBest = false;
  // The sheet is declared before the cards so that it is freed after them.
  std::unique_ptr<TovSprite> CardSheet;
  std::array<std::array<std::unique_ptr<TMemoryData>, kMemoryRows>, kMemoryColumns> Cards;
  TMemoryGrid Values{};

 private:
  void StyleFont(TovTrueTypeFont& font) const;
  void LoadCardSheet();
  void FreeCardSheet();
  void CreateCards();
  void Deal();
  void TakeCard(int32_t column, int32_t row);
  void EndTurn();
  void ForgetOpenCards();
  void BookResult();

  TMemorySources Sources;
};
