/*
 * Writes the coin game's panels over the field, each in a black box of DrawScreenBox at some
 * alpha, with the text placed by its top-left corner. Every text has its own font on the art's one
 * face. Composed strings are cached: TNumberLine rebuilds a number's line only when the number
 * changes, the start lines' widths are measured once and kept, and the rank line is recomposed
 * only when the coin count changes.
 */
#include "games/coins/CoinsPanels.h"

#include <string>

#include "appdata/Layout.h"
#include "framework/Pixels.h"
#include "games/BasicGame.h"
#include "games/NewBest.h"
#include "games/coins/CoinsRank.h"
#include "games/coins/CoinsRules.h"

namespace {
const TovColor kBlack{0, 0, 0};
constexpr uint8_t kHudAlpha = 160;     // the jump'n'run's panel
constexpr uint8_t kResultAlpha = 192;  // the result panels of every game
// The title, coins, points and rank lines sit at the box top plus 5 + 20 * i.
constexpr int32_t kLineStep = 20;  // result lines at +5, +25, +45, +65 (+85: new best)

// A text with its top-left corner at the point.
void Write(TovTrueTypeFont& font, int32_t x, int32_t y, const std::string& text) {
  font.DrawText(MakeVector2i(x, y), text, TovAlign::None, TovAlign::None);
}
}  // namespace

const std::string& TCoinsPanels::TNumberLine::For(int32_t value) {
  // The empty check forces the first composition even when the first value is the initial -1.
  // TimeLine.For(42) gives "Zeit: 42 s", and a later call with 42 returns the same string
  // untouched.
  if (value != Value || Text.empty()) {
    Value = value;
    Text = Prefix + std::to_string(value) + Suffix;
  }
  return Text;
}

// The catch text is composed once from the points per coin, giving "+50".
TCoinsPanels::TCoinsPanels(TCoinsArt& art) : Art(art), Catch("+" + std::to_string(CoinsRules::kPointsPerCoin)) {
  for (TovTrueTypeFont* font : {&CoinsText, &PointsText, &TimeText, &PauseText, &CatchText})
    SetUpCoinsFont(*font, art.Font);
  for (TovTrueTypeFont& font : ResultFonts) SetUpCoinsFont(font, art.Font);
  SetUpCoinsFont(NewBestFont, art.Font);
  // The colour must be set after the set-up, which makes every font white.
  NewBestFont.SetColor(kNewBestColor);
  for (TovTrueTypeFont& font : StartFonts) SetUpCoinsFont(font, art.Font);
  for (int i = 0; i < kStartLineCount; ++i) StartTexts[i] = kStartLines[i];
}

void TCoinsPanels::DrawHud(const TCoinsResult& result, int32_t secondsLeft) {
  const TovRect& a = kHudArea;
  DrawScreenBox(a.x, a.y, a.x + a.w, a.y + a.h, kBlack, kHudAlpha);
  Art.CoinIcon.Position = MakeVector2i(a.x + 10, a.y + 10);
  Art.CoinIcon.Draw();
  // The icon is 30 pixels at +10, so the coin count starts at +45 beside it; the rows fall at +15,
  // +45 and +70.
  Write(CoinsText, a.x + 10 + 30 + 5, a.y + 10 + 5, CoinsLine.For(result.Coins));
  Write(PointsText, a.x + 10, a.y + 10 + 30 + 5, PointsLine.For(result.Score));
  Write(TimeText, a.x + 10, a.y + 10 + 30 + 5 + 25, TimeLine.For(secondsLeft));
}

void TCoinsPanels::DrawPause() {
  // The sign is centred on the field's width, not the window's, with a 20-pixel margin each side
  // and a fixed row from 280 to 320.
  int32_t centre = CoinsRules::kFieldWidth / 2, width = PauseText.MeasureWidth(Pause);
  DrawScreenBox(centre - width / 2 - 20, 280, centre + width / 2 + 20, 320, kBlack, kResultAlpha);
  Write(PauseText, centre - width / 2, 290, Pause);
}

// The title, the three rules (walking, catching, time) and how to start, with
// a gap before the last line.
const char* const TCoinsPanels::kStartLines[kStartLineCount] = {
    "Münzsammler",
    "Laufen Sie mit den Pfeiltasten oder mit der Maus.",
    "Fangen Sie die fallenden Münzen!",
    "Sie haben 60 Sekunden Zeit. P hält das Spiel an.",
    "Taste drücken oder klicken: Los geht's!",
};

void TCoinsPanels::DrawStart() {
  const TovRect& a = kStartArea;
  constexpr int32_t kLineY[kStartLineCount] = {20, 75, 105, 135, 195};
  DrawScreenBox(a.x, a.y, a.x + a.w, a.y + a.h, kBlack, kResultAlpha);
  for (int i = 0; i < kStartLineCount; ++i) {
    const std::string& line = StartTexts[i];
    // A negative width means not yet measured; after the first draw the kept width is reused.
    if (StartWidths[i] < 0) StartWidths[i] = StartFonts[i].MeasureWidth(line);
    const int32_t width = StartWidths[i];
    int32_t x = a.x + (a.w - width) / 2;
    // The icon takes 20 pixels left of the centred x and the title moves 20 right, so the pair
    // sits off centre by that amount.
    if (i == 0) {  // the coin icon leads the title
      Art.CoinIcon.Position = MakeVector2i(x - 20, a.y + kLineY[0] - 6);
      Art.CoinIcon.Draw();
      x += 20;
    }
    Write(StartFonts[i], x, a.y + kLineY[i], line);
  }
}

void TCoinsPanels::DrawCatch(const TovVector2i& at) { Write(CatchText, at.x, at.y, Catch); }

// Centred with the rule of every game's result panel: corners ((W - 480) / 2,
// (H - 360) / 2) and ((W + 480) / 2, (H + 360) / 2), divisions truncating.
TovRect TCoinsPanels::ResultArea(int32_t width, int32_t height) {
  // For a 1024 x 768 window the box is (272, 204) with size 480 x 360.
  int32_t x1 = (width - kResultPanelWidth) / 2, y1 = (height - kResultPanelHeight) / 2;
  return MakeRect(x1, y1, (width + kResultPanelWidth) / 2 - x1, (height + kResultPanelHeight) / 2 - y1);
}

void TCoinsPanels::DrawResult(const TCoinsResult& result, bool newBest) {
  TovRect c = ResultArea(TBasicGame::ScreenWidth(), TBasicGame::ScreenHeight());
  DrawScreenBox(c.x, c.y, c.x + c.w, c.y + c.h, kBlack, kResultAlpha);
  static const std::string kTitle = "Die Zeit ist um!";
  // RankFor starts at -1, so the first result always composes its line.
  if (RankFor != result.Coins) {
    RankFor = result.Coins;
    RankLine = CoinsRankLine(result.Coins);
  }
  const std::string* lines[4] = {&kTitle, &ResultCoins.For(result.Coins), &ResultPoints.For(result.Score), &RankLine};
  for (int i = 0; i < 4; ++i) Write(ResultFonts[i], c.x + 5, c.y + 5 + kLineStep * i, *lines[i]);
  static const std::string kNewBest = kNewBestLine;
  // The gold line goes one step below the rank, at +85.
  if (newBest) Write(NewBestFont, c.x + 5, c.y + 5 + kLineStep * 4, kNewBest);
}
