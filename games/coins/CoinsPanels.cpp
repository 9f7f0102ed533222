#include "games/coins/CoinsPanels.h"

#include <string>

#include "framework/Pixels.h"
#include "games/BasicGame.h"
#include "games/coins/CoinsRank.h"
#include "games/coins/CoinsRules.h"

namespace {
const TovColor kBlack{0, 0, 0};
constexpr uint8_t kHudAlpha = 160;     // the jump'n'run's panel
constexpr uint8_t kResultAlpha = 192;  // the result panels of every game
constexpr int32_t kResultWidth = 480, kResultHeight = 360;
constexpr int32_t kLineStep = 20;  // result lines at +5, +25, +45, +65

// A text with its top-left corner at the point.
void Write(TovTrueTypeFont& font, int32_t x, int32_t y, const std::string& text) {
  font.DrawText(MakeVector2i(x, y), text, TovAlign::None, TovAlign::None);
}
}  // namespace

TCoinsPanels::TCoinsPanels(TCoinsArt& art) : Art(art) {
  for (TovTrueTypeFont* font : {&CoinsText, &PointsText, &TimeText, &PauseText, &CatchText}) SetUpCoinsFont(*font, art.Font);
  for (TovTrueTypeFont& font : ResultLines) SetUpCoinsFont(font, art.Font);
}

void TCoinsPanels::DrawHud(const TCoinsResult& result, int32_t secondsLeft) {
  const TovRect& a = kHudArea;
  DrawScreenBox(a.x, a.y, a.x + a.w, a.y + a.h, kBlack, kHudAlpha);
  Art.CoinIcon.Position = MakeVector2i(a.x + 10, a.y + 10);
  Art.CoinIcon.Draw();
  Write(CoinsText, a.x + 10 + 30 + 5, a.y + 10 + 5, "x " + std::to_string(result.Coins));
  Write(PointsText, a.x + 10, a.y + 10 + 30 + 5, "Punkte: " + std::to_string(result.Score));
  Write(TimeText, a.x + 10, a.y + 10 + 30 + 5 + 25, "Zeit: " + std::to_string(secondsLeft) + " s");
}

void TCoinsPanels::DrawPause() {
  const std::string text = "Pause";
  int32_t centre = CoinsRules::kFieldWidth / 2, width = PauseText.MeasureWidth(text);
  DrawScreenBox(centre - 70, 280, centre + 70, 320, kBlack, kResultAlpha);
  Write(PauseText, centre - width / 2, 290, text);
}

void TCoinsPanels::DrawCatch(const TovVector2i& at) { Write(CatchText, at.x, at.y, "+" + std::to_string(CoinsRules::kPointsPerCoin)); }

// Centred with the rule of every game's result panel: corners ((W - 480) / 2,
// (H - 360) / 2) and ((W + 480) / 2, (H + 360) / 2), divisions truncating.
TovRect TCoinsPanels::ResultArea(int32_t width, int32_t height) {
  int32_t x1 = (width - kResultWidth) / 2, y1 = (height - kResultHeight) / 2;
  return MakeRect(x1, y1, (width + kResultWidth) / 2 - x1, (height + kResultHeight) / 2 - y1);
}

void TCoinsPanels::DrawResult(const TCoinsResult& result) {
  TovRect c = ResultArea(TBasicGame::ScreenWidth(), TBasicGame::ScreenHeight());
  DrawScreenBox(c.x, c.y, c.x + c.w, c.y + c.h, kBlack, kResultAlpha);
  const std::string lines[4] = {"Die Zeit ist um!", "Münzen gesammelt: " + std::to_string(result.Coins),
                                "Punkte: " + std::to_string(result.Score), CoinsRankLine(result.Coins)};
  for (int i = 0; i < 4; ++i) Write(ResultLines[i], c.x + 5, c.y + 5 + kLineStep * i, lines[i]);
}
