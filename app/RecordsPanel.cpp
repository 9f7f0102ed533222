// The trophies screen's box of best results and its clear button with the question.
#include "app/RecordsPanel.h"

#include <cstdlib>

#include "app/Run.h"
#include "app/Screen.h"
#include "appdata/Resources.h"
#include "appdata/Settings.h"
#include "appdata/Texts.h"
#include "framework/Pixels.h"
#include "framework/TAppContainer.h"
#include "framework/TovColorHelper.h"

namespace {
// The box: at the left edge like the cups, wide enough for the longest line
// (the English quiz line with its date) at 13 points.
constexpr int32_t kBoxLeft = 10, kBoxWidth = 520, kPadding = 8;
constexpr int32_t kTitleHeight = 26, kLineStep = 22;
constexpr int32_t kFontSize = 13;
// The large buttons are 156 x 37; the clear button keeps 20 pixels from the
// window's right and bottom edges, clear of the cups and the box.
constexpr int32_t kButtonWidth = 156, kButtonHeight = 37, kEdge = 20;
// The question: a box in the middle of the window, its two buttons side by side.
// Nearly opaque, so the box's lines do not show through the question.
constexpr int32_t kQuestionWidth = 400, kQuestionHeight = 120, kButtonGap = 16;
constexpr uint8_t kQuestionAlpha = 248;

const Texts::TButtonTexts& GameName(TRecordGame game) {
  switch (game) {
    case TRecordGame::Quiz: return Texts::Quiz;
    case TRecordGame::Memory: return Texts::Memory;
    case TRecordGame::JumpAndRun: return Texts::Discover;
    case TRecordGame::CoinsCollector: return Texts::Coins;
  }
  return Texts::Quiz;
}

std::string TwoDigits(int32_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The value as the game shows it.
std::string ShowValue(TRecordGame game, int32_t value) {
  switch (game) {
    case TRecordGame::Quiz:
      return value == 0 ? Tr(Texts::QuizKing) + ", " + Tr(Texts::WithoutRetry)
                        : Tr(Texts::QuizWinner) + ", " + Tr(Texts::WithRetry);
    case TRecordGame::Memory: return TwoDigits(value / 60) + ":" + TwoDigits(value % 60);
    case TRecordGame::JumpAndRun:
      return std::to_string(value) + " " + Tr(value == 1 ? Texts::OneCoin : Texts::ManyCoins);
    case TRecordGame::CoinsCollector: return std::to_string(value) + " " + Tr(Texts::PointsUnit);
  }
  return std::to_string(value);
}

void SetUpFont(TovTrueTypeFont& font, const TovTrueTypeFont* face) {
  if (face) font.ShareFont(*face);
  font.SetRenderQuality(TovRenderQuality::Blended);
  font.SetEncoding(TovTextEncoding::Latin1);
  font.SetStyle(TovFontStyle::Bold);
  font.SetColor(ColorHelper->White());
}

// A large button with the hover picture while it has the focus; true when
// clicked or pressed.
bool Step(const TScreenObjects& objects, const TovFocusRing& ring, TovButton& button) {
  button.Draw();
  button.SetClipRect(ring.Highlighted(button) ? objects.ButtonHover : objects.ButtonNormal);
  return ring.Activated(button);
}
}  // namespace

TRecordsPanel::TRecordsPanel(TRun& run) : Run(run), Menu(run) {}

uint64_t TRecordsPanel::Key() const { return Run.Records.Version(); }

void TRecordsPanel::Load() {
  Title.LoadFont(DefaultFontFile(), kFontSize);
  SetUpFont(Title, nullptr);
  for (TovTrueTypeFont& line : Lines) SetUpFont(line, &Title);
  SetUpFont(QuestionFont, &Title);
  const int32_t width = Settings.Width, height = Settings.Height;
  Menu.SetUpLargeButton(Clear, width - kButtonWidth - kEdge, height - kButtonHeight - kEdge);
  const int32_t buttonsTop = (height + kQuestionHeight) / 2 - kButtonHeight - 15;
  Menu.SetUpLargeButton(Yes, width / 2 - kButtonGap / 2 - kButtonWidth, buttonsTop);
  Menu.SetUpLargeButton(No, width / 2 + kButtonGap / 2, buttonsTop);
  ClearRing.Clear();
  ClearRing.Add(Clear);
  ClearRing.Reset();
  // The safe answer first: a hasty Return keeps the records.
  AnswerRing.Clear();
  AnswerRing.Add(No);
  AnswerRing.Add(Yes);
}

bool TRecordsPanel::TakesReturn() const {
  return Question || (Run.Records.Any() && ClearRing.Focus() != TovFocusRing::None);
}

void TRecordsPanel::SetTexts() {
  Menu.SetButtonTexts(Clear, Texts::ClearBest);
  Yes.Caption = Tr(Texts::ClearYes);
  No.Caption = Tr(Texts::ClearNo);
}

std::string TRecordsPanel::ShowDate(const std::string& isoDate) {
  if (isoDate.size() != 10) return isoDate;
  const std::string year = isoDate.substr(0, 4), month = isoDate.substr(5, 2), day = isoDate.substr(8, 2);
  if (Settings.Language == TLanguage::German) return day + "." + month + "." + year;
  static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const int m = std::atoi(month.c_str());
  if (m < 1 || m > 12) return isoDate;
  return std::to_string(std::atoi(day.c_str())) + " " + kMonths[m - 1] + " " + year;
}

std::string TRecordsPanel::Line(TRecordGame game) const {
  const TRecord& best = Run.Records.Best(game);
  std::string line = Tr(GameName(game).Caption) + ": ";
  if (!best.Set) return line + Tr(Texts::NoBestYet);
  return line + ShowValue(game, best.Value) + " (" + ShowDate(best.Date) + ")";
}

int32_t TRecordsPanel::BoxHeight() { return kPadding + kTitleHeight + kLineStep * kRecordGames + kPadding; }

void TRecordsPanel::DrawBox(int32_t top) {
  const int32_t bottom = top + BoxHeight();
  DrawShadeBox(kBoxLeft, top, kBoxLeft + kBoxWidth, bottom);
  const int32_t x = kBoxLeft + kPadding;
  Title.DrawText(MakeVector2i(x, top + kPadding), Tr(Texts::BestResults), TovAlign::None, TovAlign::None);
  for (int32_t i = 0; i < kRecordGames; ++i)
    Lines[i].DrawText(MakeVector2i(x, top + kPadding + kTitleHeight + kLineStep * i),
                      Line(static_cast<TRecordGame>(i)), TovAlign::None, TovAlign::None);
}

void TRecordsPanel::Handle() {
  if (Question) {
    DrawQuestion();
    return;
  }
  if (!Run.Records.Any()) return;
  ClearRing.Update();
  if (Step(Run.Objects, ClearRing, Clear)) {
    Question = true;
    AnswerRing.Reset();
  }
}

// The answer acts at once: the screen's cached box follows the records' version.
void TRecordsPanel::DrawQuestion() {
  const int32_t width = Settings.Width, height = Settings.Height;
  const int32_t top = (height - kQuestionHeight) / 2;
  DrawScreenBox((width - kQuestionWidth) / 2, top, (width + kQuestionWidth) / 2, top + kQuestionHeight,
                MakeColor(0, 0, 0), kQuestionAlpha);
  QuestionFont.DrawText(MakeVector2i(0, top + 18), Tr(Texts::ClearQuestion), TovAlign::None, TovAlign::Center);
  AnswerRing.Update();
  const bool yes = Step(Run.Objects, AnswerRing, Yes), no = Step(Run.Objects, AnswerRing, No);
  if (yes) {
    Run.Records.Clear();
    Question = false;
  } else if (no) {
    Question = false;
  }
}
