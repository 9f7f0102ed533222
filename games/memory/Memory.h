// The memory game: 15 pairs of picture cards face down on a 6 x 5 board. Each
// turn the player turns two cards; they stay face up for 45 frames, then a pair
// leaves the board (10 points) and any other cards turn back. A side panel shows
// the clock, the points and the pairs left; once every pair is found a centred
// result panel names the rank by whole minutes. The game's finish step books the
// points (and a trophy under three minutes) and offers the time to the best
// results through the context, exactly once; the panel says when it is a new
// best. Leaving early books nothing. All texts are German, stored as Latin-1 bytes.
//
// Keys: a frame (the keyboard's cursor) stands around one card, the first one
// when the game starts; the cursor keys move it a card at a time (it stops at
// the board's edges), and Return or space turns the card in it, as a click
// would. Moving the pointer over a card moves the frame there too.
//
// Everything the game takes from the run comes through its context: the input
// record it reads in Update, the clock it reads once per drawn frame, the random
// source of the deal and the booking of the result. The rules are in
// MemoryRules.h, the ranks in MemoryRank.h, the deal in MemoryDeal.h; pictures
// and panels in MemoryArt.h and MemoryPanels.h.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/Types.h"
#include "games/BasicGame.h"
#include "games/GameContext.h"
#include "games/memory/MemoryArt.h"
#include "games/memory/MemoryData.h"
#include "games/memory/MemoryDeal.h"
#include "games/memory/MemoryPanels.h"
#include "games/memory/MemoryRank.h"
#include "games/memory/MemoryRules.h"

class TMemory : public TBasicGame {
 public:
  // A game without a random source in its context deals from one seeded from the
  // clock.
  explicit TMemory(const TGameContext& context);
  TMemory(const TMemory&) = delete;
  TMemory& operator=(const TMemory&) = delete;

  // The card board; the constructor calls it once.
  void Initialize() override;
  // The cards, then the side panel while pairs remain (reading the clock), else
  // the result panel.
  void Draw() override;
  // Hover, taking cards, the end of a turn after the reveal delay, and the
  // finish once no pair is left.
  void Update() override;
  // No turn's cards are on show and the clock shows the current second (or the
  // result panel is up).
  bool Settled() const override;
  // Every pair is found: the result panel shows.
  bool ShowsResult() const override { return RemainingPairs == 0; }

  // Resets the score, starts the clock and deals a fresh board face down.
  void NewGame();
  // Advances the clock to the time elapsed since the game started and returns it
  // as "mm:ss".
  std::string TimeText();
  // The top-left corner of the card in the given cell.
  static TovVector2i CardPosition(int32_t column, int32_t row) { return MemoryCardPosition(column, row); }

  TMemoryData& Card(int32_t column, int32_t row) { return *Cards[column][row]; }

  int32_t FirstValue = -1;
  TovVector2i FirstCell{-1, -1};
  int32_t SecondValue = -1;
  TovVector2i SecondCell{-1, -1};
  uint8_t OpenCount = 0;
  uint8_t RemainingPairs = kMemoryPictures;
  uint8_t RevealFrames = 0;
  int32_t Points = 0;
  int32_t Minutes = 0;
  int32_t Seconds = 0;
  bool ResultBooked = false;
  // The finished game's time beat the player's best so far.
  bool NewBest = false;
  // Declared before the cards: the sheet is freed after them.
  TMemoryArt Art;
  TMemoryPanels Panels{Art};
  std::array<std::array<std::unique_ptr<TMemoryData>, kMemoryRows>, kMemoryColumns> Cards;
  TMemoryGrid Values{};
  // (column, row) of the card in the keyboard's frame.
  TovVector2i FrameCell{0, 0};

 private:
  void CreateCards();
  void Deal();
  void TakeCard(int32_t column, int32_t row);
  // Moves the frame by the cursor keys and the pointer; true when Return or
  // space asks to turn the card in it.
  bool FrameKeys(const TovInputRecord& input);
  void EndTurn();
  void ForgetOpenCards();
  // Books the result, once: a game finishes only once.
  void Finish();
  // Milliseconds since the game started (0 before).
  int32_t ElapsedMs() const;

  TGameContext Context;
  // The clock's reading when the game started.
  uint32_t StartMs = 0;
  TovVector2i LastCursor{-1, -1};
};
