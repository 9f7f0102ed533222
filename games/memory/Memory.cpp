#include "games/memory/Memory.h"

#include <algorithm>

#include "appdata/Profile.h"
#include "appdata/Records.h"
#include "appdata/Resources.h"
#include "framework/Pixels.h"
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
  for (int32_t c = 0; c < kMemoryColumns; ++c)
    for (int32_t r = 0; r < kMemoryRows; ++r) {
      TMemoryData& card = Card(c, r);
      card.UpdateHover();
      if (OpenCount < 2 && !card.Uncovered && card.Clicked()) TakeCard(c, r);
    }
  // The frame that takes the second card is the first of the reveal delay.
  if (OpenCount == 2) ++RevealFrames;
  if (RevealFrames == kRevealFrames) EndTurn();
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
  if (RemainingPairs != 0)
    DrawHud();
  else
    DrawResult();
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
