#include "games/memory/Memory.h"

#include <algorithm>

#include "appdata/Profile.h"
#include "appdata/Records.h"
#include "appdata/Resources.h"
#include "framework/Pixels.h"
#include "framework/TAppContainer.h"
#include "framework/TovInputHelper.h"
#include "framework/TovKeys.h"
#include "framework/TovSurface.h"
#include "framework/TovLogger.h"
#include "games/NewBest.h"

namespace {
// The sheet holds the two backs above the 15 pictures, in 80 x 80 tiles.
constexpr int32_t kSheetWidth = kCardSize * kMemoryPictures, kSheetHeight = 2 * kCardSize;
constexpr uint8_t kPanelAlpha = 192;
const TovColor kBlack{0, 0, 0};
const TovColor kWhite{255, 255, 255};
constexpr int32_t kFontSize = 13;
constexpr int32_t kResultWidth = 480, kResultHeight = 360;

// Latin-1 bytes: \xE4 is a-umlaut, \xF6 o-umlaut.
const char* const kWon = "Sie haben eine Troph\xE4" "e erspielt. Ihr Rang: ";
const char* const kNotWon = "Sie haben leider keine Troph\xE4" "e erspielt.";
const char* const kRanks[kTrophyMinutes] = {"Memory-K\xF6nig(in)", "Memory-Meister(in)", "Memory-Ass"};

// The keyboard's frame: an ochre band between two slate lines in the 10 pixel
// gap around a card, so it never covers a picture.
const TovColor kOchre{0xE0, 0xA4, 0x58}, kSlate{0x2E, 0x34, 0x40};
constexpr int32_t kFrameOuter = 8, kFrameBand = 4;

// The card cell under a window point, or (-1, -1).
TovVector2i CellAt(const TovVector2i& point) {
  for (int32_t c = 0; c < kMemoryColumns; ++c)
    for (int32_t r = 0; r < kMemoryRows; ++r) {
      const TovVector2i at = TMemory::CardPosition(c, r);
      if (point.x >= at.x && point.x < at.x + kCardSize && point.y >= at.y && point.y < at.y + kCardSize)
        return MakeVector2i(c, r);
    }
  return MakeVector2i(-1, -1);
}

void Outline(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TovColor color) {
  DrawScreenLine(x1, y1, x2, y1, color);
  DrawScreenLine(x1, y2, x2, y2, color);
  DrawScreenLine(x1, y1, x1, y2, color);
  DrawScreenLine(x2, y1, x2, y2, color);
}

std::string TwoDigits(int32_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

void DrawLine(TovTrueTypeFont& font, int32_t x, int32_t y, const std::string& text) {
  font.DrawText(MakeVector2i(x, y), text, TovAlign::None, TovAlign::None);
}
}  // namespace

TMemory::TMemory() : TMemory(TMemorySources{}) {}

TMemory::TMemory(TMemorySources sources) : Sources(std::move(sources)) {
  Initialize();
  NewGame();
}

TMemory::~TMemory() {
  if (SecondTimer) SecondTimer->Stop();
  SecondTimer.reset();
  for (auto& column : Cards)
    for (auto& card : column) card.reset();
  Font.reset();
  FreeCardSheet();
}

void TMemory::Initialize() {
  Font = std::make_unique<TovTrueTypeFont>();
  Font->LoadFont(DefaultFontFile(), kFontSize);
  StyleFont(*Font);
  for (TovTrueTypeFont& line : Lines) {
    line.ShareFont(*Font);
    StyleFont(line);
  }
  Lines[3].SetColor(kNewBestColor);
  // Used as a stopwatch: the clock reads the elapsed time, not interval events.
  SecondTimer = Sources.Ticks ? std::make_unique<TovTimer>(Sources.Ticks) : std::make_unique<TovTimer>();
  LoadCardSheet();
  CreateCards();
}

void TMemory::StyleFont(TovTrueTypeFont& font) const {
  font.SetRenderQuality(TovRenderQuality::Solid);
  font.SetEncoding(TovTextEncoding::Latin1);
  font.SetStyle(TovFontStyle::Bold);
  font.SetColor(kWhite);
}

void TMemory::LoadCardSheet() {
  CardSheet = std::make_unique<TovSprite>();
  CardSheet->LoadImage(ImagePath() + "memory.png");
  if (CardSheet->Image &&
      (CardSheet->ImageWidth() < kSheetWidth || CardSheet->ImageHeight() < kSheetHeight)) {
    // A sheet without room for every tile would show cut or blank cards; the game
    // treats it as missing.
    Logger().LogMessage("Invalid card sheet " + ExecutableDirectory() + ImagePath() + "memory.png: " +
                            std::to_string(CardSheet->ImageWidth()) + " x " +
                            std::to_string(CardSheet->ImageHeight()) + " pixels, needs at least " +
                            std::to_string(kSheetWidth) + " x " + std::to_string(kSheetHeight),
                        TovLogLevel::Error);
    CardSheet = std::make_unique<TovSprite>();
    return;
  }
  CardSheet->ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
}

void TMemory::FreeCardSheet() { CardSheet.reset(); }

TovVector2i TMemory::CardPosition(int32_t column, int32_t row) {
  return MakeVector2i(kBoardLeft + kCardPitch * column, kBoardTop + kCardPitch * row);
}

void TMemory::CreateCards() {
  for (int32_t c = 0; c < kMemoryColumns; ++c)
    for (int32_t r = 0; r < kMemoryRows; ++r) {
      Cards[c][r] = std::make_unique<TMemoryData>(*CardSheet);
      Cards[c][r]->SetPosition(CardPosition(c, r));
    }
}

void TMemory::NewGame() {
  ResultBooked = false;
  NewBest = false;
  Minutes = 0;
  Seconds = 0;
  SecondTimer->Start();
  ForgetOpenCards();
  OpenCount = 0;
  RevealFrames = 0;
  Points = 0;
  RemainingPairs = kMemoryPictures;
  Deal();
}

void TMemory::Deal() {
  DealMemory(Values, Sources.Random ? Sources.Random : ClockSeededRandom());
  for (int32_t c = 0; c < kMemoryColumns; ++c)
    for (int32_t r = 0; r < kMemoryRows; ++r) {
      Card(c, r).SetValue(Values[c][r]);
      Card(c, r).Cover();
    }
}

void TMemory::ForgetOpenCards() {
  FirstValue = SecondValue = -1;
  FirstCell = SecondCell = MakeVector2i(-1, -1);
}

void TMemory::Update() {
  const bool turnFramed = FrameKeys();
  for (int32_t c = 0; c < kMemoryColumns; ++c)
    for (int32_t r = 0; r < kMemoryRows; ++r) {
      TMemoryData& card = Card(c, r);
      card.UpdateHover();
      const bool framed = turnFramed && FrameCell.x == c && FrameCell.y == r;
      if (OpenCount < 2 && !card.Uncovered && (card.Clicked() || framed)) TakeCard(c, r);
    }
  // The frame that takes the second card is the first of the reveal delay.
  if (OpenCount == 2) ++RevealFrames;
  if (RevealFrames == kRevealFrames) EndTurn();
}

bool TMemory::FrameKeys() {
  const TovSurface* display = Display();
  if (!display || !InputHelper) return false;
  if (display->Cursor.x != LastCursor.x || display->Cursor.y != LastCursor.y) {
    // The first frame only learns where the pointer rests.
    const bool first = LastCursor.x < 0;
    LastCursor = display->Cursor;
    const TovVector2i cell = CellAt(LastCursor);
    if (!first && cell.x >= 0) FrameCell = cell;
  }
  const TovKeyboardHelper& keys = *InputHelper->Keyboard;
  const int32_t dx = (keys.Released(TovKey::Right) ? 1 : 0) - (keys.Released(TovKey::Left) ? 1 : 0);
  const int32_t dy = (keys.Released(TovKey::Down) ? 1 : 0) - (keys.Released(TovKey::Up) ? 1 : 0);
  FrameCell.x = std::clamp(FrameCell.x + dx, 0, kMemoryColumns - 1);
  FrameCell.y = std::clamp(FrameCell.y + dy, 0, kMemoryRows - 1);
  return keys.EnterReleased() || keys.Released(TovKey::Space);
}

void TMemory::TakeCard(int32_t column, int32_t row) {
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
  for (auto& column : Cards)
    for (auto& card : column)
      if (!card->Solved) card->Cover();
}

void TMemory::Draw() {
  for (auto& column : Cards)
    for (auto& card : column) card->Draw();
  if (RemainingPairs != 0) {
    DrawFrame();
    DrawHud();
  } else {
    DrawResult();
  }
}

void TMemory::DrawFrame() {
  const TovVector2i at = CardPosition(FrameCell.x, FrameCell.y);
  const int32_t x1 = at.x - kFrameOuter, y1 = at.y - kFrameOuter;
  const int32_t x2 = at.x + kCardSize - 1 + kFrameOuter, y2 = at.y + kCardSize - 1 + kFrameOuter;
  Outline(x1, y1, x2, y2, kSlate);
  for (int32_t i = 1; i <= kFrameBand; ++i) Outline(x1 + i, y1 + i, x2 - i, y2 - i, kOchre);
  Outline(x1 + kFrameBand + 1, y1 + kFrameBand + 1, x2 - kFrameBand - 1, y2 - kFrameBand - 1, kSlate);
}

bool TMemory::Settled() const {
  if (OpenCount >= 2) return false;
  if (RemainingPairs == 0) return ResultBooked;
  const int32_t elapsedSeconds = std::max<int32_t>(0, SecondTimer->GetTicks()) / 1000;
  return elapsedSeconds == Minutes * 60 + Seconds;
}

std::string TMemory::TimeText() {
  // The shown time is the elapsed time itself, so it never drifts behind the wall
  // clock however late the frames poll it.
  const int32_t elapsedSeconds = std::max<int32_t>(0, SecondTimer->GetTicks()) / 1000;
  Minutes = elapsedSeconds / 60;
  Seconds = elapsedSeconds % 60;
  return TwoDigits(Minutes) + ":" + TwoDigits(Seconds);
}

void TMemory::DrawHud() {
  const int32_t w = ScreenWidth();
  DrawScreenBox(w - 180, 100, w - 20, 300, kBlack, kPanelAlpha);
  DrawLine(Lines[0], w - 175, 105, "Zeit: " + TimeText());
  DrawLine(Lines[1], w - 175, 125, "Punkte: " + std::to_string(Points));
  DrawLine(Lines[2], w - 175, 145, "Verbl. Paare: " + std::to_string(RemainingPairs));
}

std::string TMemory::TrophyLine(int32_t minutes) {
  if (minutes >= 0 && minutes < kTrophyMinutes) return std::string(kWon) + kRanks[minutes];
  return kNotWon;
}

void TMemory::DrawResult() {
  const int32_t w = ScreenWidth(), h = ScreenHeight();
  const int32_t left = (w - kResultWidth) / 2, top = (h - kResultHeight) / 2;
  DrawScreenBox(left, top, (w + kResultWidth) / 2, (h + kResultHeight) / 2, kBlack, kPanelAlpha);
  DrawLine(Lines[0], left + 5, top + 5, "Glueckwunsch. Sie haben das Memory gemeistert.");
  DrawLine(Lines[1], left + 5, top + 30, "Probieren Sie es doch noch einmal.");
  DrawLine(Lines[2], left + 5, top + 55, TrophyLine(Minutes));
  BookResult();
  if (NewBest) DrawLine(Lines[3], left + 5, top + 80, std::string(kNewBestLine) + " Zeit: " + TwoDigits(Minutes) +
                                                           ":" + TwoDigits(Seconds));
}

void TMemory::BookResult() {
  if (ResultBooked) return;
  if (Minutes < kTrophyMinutes) Profile().Trophies += 1;
  Profile().Points += Points;
  NewBest = Records().Offer(TRecordGame::Memory, Minutes * 60 + Seconds);
  ResultBooked = true;
}
