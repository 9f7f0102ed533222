/*
 * Runs the memory game's turns on top of the card objects, the deal and the panels. The
 * constructor builds the 30 cards once and starts a game, and NewGame resets the score and clock
 * and deals again. Each Update reads the context's input and moves the keyboard frame. Hover,
 * clicks or Return can then take up to two face-down cards; once two are open the reveal frames
 * are counted, then the turn ends, and after the last pair the result is booked once. Draw reads
 * the clock through TimeText, which keeps Minutes and Seconds current for Finish and Settled.
 */
#include "games/memory/Memory.h"

#include <algorithm>

#include "appdata/Records.h"
#include "framework/TovKeys.h"

namespace {
// Read when the context has no input record: nothing held, nothing released.
const TovInputRecord kNoInput{};

// The card cell under a window point, or (-1, -1).
TovVector2i CellAt(const TovVector2i& point) {
  // The test is half-open: for a card at x 100, x 179 is inside and x 180 is not. Points in the
  // gaps give (-1, -1).
  for (int32_t c = 0; c < kMemoryColumns; ++c)
    for (int32_t r = 0; r < kMemoryRows; ++r) {
      const TovVector2i at = MemoryCardPosition(c, r);
      if (point.x >= at.x && point.x < at.x + kCardSize && point.y >= at.y && point.y < at.y + kCardSize)
        return MakeVector2i(c, r);
    }
  return MakeVector2i(-1, -1);
}
}  // namespace

TMemory::TMemory(const TGameContext& context) : Context(context) {
  // The empty source is replaced before the constructor's first Deal uses it.
  if (!Context.Random) Context.Random = ClockSeededRandom();
  Initialize();
  NewGame();
}

void TMemory::Initialize() { CreateCards(); }

void TMemory::CreateCards() {
  for (int32_t c = 0; c < kMemoryColumns; ++c)
    for (int32_t r = 0; r < kMemoryRows; ++r) {
      Cards[c][r] = std::make_unique<TMemoryData>(*Art.CardSheet);
      Cards[c][r]->SetPosition(CardPosition(c, r));
    }
}

void TMemory::NewGame() {
  ResultBooked = false;
  NewBest = false;
  Minutes = 0;
  Seconds = 0;
  StartMs = Context.Now();
  ForgetOpenCards();
  OpenCount = 0;
  RevealFrames = 0;
  Points = 0;
  RemainingPairs = kMemoryPictures;
  Deal();
}

void TMemory::Deal() {
  DealMemory(Values, Context.Random);
  for (int32_t c = 0; c < kMemoryColumns; ++c)
    for (int32_t r = 0; r < kMemoryRows; ++r) {
      // Cover clears Uncovered and makes the back and face visible again, so the previous game's
      // solved cards show again.
      Card(c, r).SetValue(Values[c][r]);
      Card(c, r).Cover();
    }
}

void TMemory::ForgetOpenCards() {
  FirstValue = SecondValue = -1;
  FirstCell = SecondCell = MakeVector2i(-1, -1);
}

void TMemory::Update() {
  const TovInputRecord& input = Context.Input ? *Context.Input : kNoInput;
  // The frame moves before the card loop, so a cursor key and Return released in the same frame
  // turn the card at the frame's new position.
  const bool turnFramed = FrameKeys(input);
  for (int32_t c = 0; c < kMemoryColumns; ++c)
    for (int32_t r = 0; r < kMemoryRows; ++r) {
      TMemoryData& card = Card(c, r);
      card.UpdateHover(input.Cursor);
      const bool framed = turnFramed && FrameCell.x == c && FrameCell.y == r;
      // The OpenCount check runs per card, so a click on one card and Return on another in the
      // same frame still open at most two. Uncovered keeps face-up and solved cards from being
      // taken.
      if (OpenCount < 2 && !card.Uncovered && (card.Clicked(input) || framed)) TakeCard(c, r);
    }
  // The frame that takes the second card is the first of the reveal delay.
  if (OpenCount == 2) ++RevealFrames;
  if (RevealFrames == kRevealFrames) EndTurn();
  // This runs on every frame after the last pair, and ResultBooked makes only the first call book.
  if (RemainingPairs == 0) Finish();
}

bool TMemory::FrameKeys(const TovInputRecord& input) {
  if (input.Cursor.x != LastCursor.x || input.Cursor.y != LastCursor.y) {
    // The first frame only learns where the pointer rests.
    const bool first = LastCursor.x < 0;
    LastCursor = input.Cursor;
    const TovVector2i cell = CellAt(LastCursor);
    // A pointer over a gap or off the board leaves the frame where it was.
    if (!first && cell.x >= 0) FrameCell = cell;
  }
  const bool* released = input.KeyReleased;
  const int32_t dx = (released[TovKey::Right] ? 1 : 0) - (released[TovKey::Left] ? 1 : 0);
  const int32_t dy = (released[TovKey::Down] ? 1 : 0) - (released[TovKey::Up] ? 1 : 0);
  // At the last column Right keeps 5; Left and Right released together cancel to 0.
  FrameCell.x = std::clamp(FrameCell.x + dx, 0, kMemoryColumns - 1);
  FrameCell.y = std::clamp(FrameCell.y + dy, 0, kMemoryRows - 1);
  return released[TovKey::Return] || released[TovKey::KeypadEnter] || released[TovKey::Space];
}

void TMemory::TakeCard(int32_t column, int32_t row) {
  // Picture numbers are never negative, so -1 means no first card is open.
  if (FirstValue >= 0) {
    SecondValue = Card(column, row).Uncover();
    SecondCell = MakeVector2i(column, row);
  } else {
    FirstValue = Card(column, row).Uncover();
    FirstCell = MakeVector2i(column, row);
  }
  ++OpenCount;
}

void TMemory::EndTurn() {
  OpenCount = 0;
  RevealFrames = 0;
  if (FirstValue >= 0 && SecondValue >= 0 && FirstValue == SecondValue) {
    Card(FirstCell.x, FirstCell.y).MarkSolved();
    Card(SecondCell.x, SecondCell.y).MarkSolved();
    Points += kPointsPerPair;
    --RemainingPairs;
  }
  ForgetOpenCards();
  // Every unsolved card is covered, not only the turn's two.
  for (auto& column : Cards)
    for (auto& card : column)
      if (!card->Solved) card->Cover();
}

// The time booked is the clock as the last frame of play drew it: the result
// panel and the best results show the same time.
void TMemory::Finish() {
  if (ResultBooked) return;
  ResultBooked = true;
  // The time is booked in seconds: 2:35 gives 155.
  NewBest = Context.BookResult({TRecordGame::Memory, Points, MemoryWinsTrophy(Minutes), Minutes * 60 + Seconds});
}

void TMemory::Draw() {
  for (auto& column : Cards)
    for (auto& card : column) card->Draw();
  if (RemainingPairs != 0) {
    // TimeText updates Minutes and Seconds only here, so the clock advances only while the side
    // panel is drawn.
    Panels.DrawCardFrame(CardPosition(FrameCell.x, FrameCell.y));
    Panels.DrawHud(ScreenWidth(), TimeText(), Points, RemainingPairs);
  } else {
    Panels.DrawResult(ScreenWidth(), ScreenHeight(), Minutes, Seconds, NewBest);
  }
}

// The unsigned difference survives a counter wrap; a negative value after the cast becomes 0.
int32_t TMemory::ElapsedMs() const { return std::max<int32_t>(0, static_cast<int32_t>(Context.Now() - StartMs)); }

bool TMemory::Settled() const {
  if (OpenCount >= 2) return false;
  if (RemainingPairs == 0) return ResultBooked;
  // At 61500 ms, 61 equals 1 * 60 + 1 once a draw has shown 01:01.
  return ElapsedMs() / 1000 == Minutes * 60 + Seconds;
}

std::string TMemory::TimeText() {
  // The shown time is the elapsed time itself, so it never drifts behind the wall
  // clock however late the frames poll it.
  const int32_t elapsedSeconds = ElapsedMs() / 1000;
  // 125 seconds gives 2 and 5, shown as "02:05".
  Minutes = elapsedSeconds / 60;
  Seconds = elapsedSeconds % 60;
  return TMemoryPanels::ClockText(Minutes, Seconds);
}
