/*
 * Draws the texts and boxes written over the level. The constructor gives every line a font of its
 * own that shares the level's face, styled bold, blended and UTF-8. Each draw method lays a
 * translucent black box at fixed 800 × 600 places and then writes its lines on it. The coin icon
 * is held by reference and drawn at its own position. DrawNoLevel instead fills the whole display
 * and centres one line.
 */
#include "games/jumpnrun/JumpAndRunPanels.h"

#include <string>

#include "framework/Pixels.h"
#include "framework/TAppContainer.h"
#include "framework/TovSurface.h"
#include "games/NewBest.h"
#include "games/jumpnrun/JumpRank.h"

namespace {
constexpr TovColor kWhite{255, 255, 255};
constexpr TovColor kBlack{0, 0, 0};
// Fixed places of the end panel and its lines.
constexpr int32_t kResultLeft = 160, kResultTop = 120, kResultRight = 640, kResultBottom = 480;
// Result lines start at y 125 and step 20 down, so the new-best line lands at 125 + 20 × 4 = 205.
constexpr int32_t kResultTextX = 165, kResultFirstLineY = 125, kResultLineStep = 20;
constexpr uint8_t kHudAlpha = 160, kResultAlpha = 192;

// The size of the ResultLines array, which DrawResult indexes from 0 up to this count.
constexpr int32_t kResultLines = 4;

// The pause sign: a dark box across the middle of the field, the same as the
// coin collector's.
constexpr int32_t kPauseCentreX = 400, kPauseTop = 280;
const char* const kPauseText = "Pause – weiter mit P";

const char* const kNoLevelText = "Das Level konnte nicht geladen werden.";
constexpr TovColor kNoLevelBackground{46, 52, 64};
}  // namespace

namespace {
void SetUpLine(TovTrueTypeFont& line, const TovTrueTypeFont& face, TovColor colour) {
  line.ShareFont(face);
  line.SetRenderQuality(TovRenderQuality::Blended);
  line.SetEncoding(TovTextEncoding::Utf8);
  line.SetStyle(TovFontStyle::Bold);
  line.SetColor(colour);
}
}  // namespace

TJumpAndRunPanels::TJumpAndRunPanels(const TovTrueTypeFont& face, TovSprite& coinIcon) : CoinIcon(coinIcon) {
  for (TovTrueTypeFont* line : {&CoinsLine, &PointsLine, &PauseLine}) SetUpLine(*line, face, kWhite);
  for (TovTrueTypeFont& line : ResultLines) SetUpLine(line, face, kWhite);
  // Every line is white except the new-best line, which takes the shared new-best colour.
  SetUpLine(NewBestLine, face, kNewBestColor);
}

void TJumpAndRunPanels::DrawHud(int32_t coins, int32_t score) {
  const TovRect& a = kHudArea;
  // DrawScreenBox takes two corners, so the HUD box runs from (590, 90) to (790, 165).
  DrawScreenBox(a.x, a.y, a.x + a.w, a.y + a.h, kBlack, kHudAlpha);
  CoinIcon.Draw();
  // The icon sits 10 pixels in and is 30 wide, so the count starts 5 pixels past it at (635, 105).
  // The points line goes under the icon at (600, 135).
  CoinsLine.DrawText({a.x + 10 + 30 + 5, a.y + 10 + 5}, "x " + std::to_string(coins), TovAlign::None,
                     TovAlign::None);
  PointsLine.DrawText({a.x + 10, a.y + 10 + 30 + 5}, "Punkte: " + std::to_string(score), TovAlign::None,
                      TovAlign::None);
}

void TJumpAndRunPanels::DrawResult(int32_t coins, int32_t score, bool newBest) {
  DrawScreenBox(kResultLeft, kResultTop, kResultRight, kResultBottom, kBlack, kResultAlpha);
  const std::string lines[kResultLines] = {"Glueckwunsch. Level gemeistert.",
                                           "Münzen gesammelt: " + std::to_string(coins),
                                           "Punkte: " + std::to_string(score), RankLine(score)};
  // The four lines go at y 125, 145, 165 and 185.
  for (int32_t i = 0; i < kResultLines; ++i)
    ResultLines[i].DrawText({kResultTextX, kResultFirstLineY + kResultLineStep * i}, lines[i], TovAlign::None,
                            TovAlign::None);
  if (!newBest) return;
  NewBestLine.DrawText({kResultTextX, kResultFirstLineY + kResultLineStep * kResultLines}, kNewBestLine,
                       TovAlign::None, TovAlign::None);
}

void TJumpAndRunPanels::DrawPause() {
  static const std::string text = kPauseText;  // made once: a frame allocates nothing
  TovTrueTypeFont& line = PauseLine;
  // The box reaches 20 pixels past the text on each side and is 40 tall. For a width of 200, the
  // box runs from x 280 to 520 and the text starts at 300.
  const int32_t width = line.MeasureWidth(text);
  DrawScreenBox(kPauseCentreX - width / 2 - 20, kPauseTop, kPauseCentreX + width / 2 + 20, kPauseTop + 40, kBlack,
                kResultAlpha);
  line.DrawText({kPauseCentreX - width / 2, kPauseTop + 10}, text, TovAlign::None, TovAlign::None);
}

void TJumpAndRunPanels::DrawNoLevel() {
  const TovSurface* display = Display();
  // Without a display there is nothing to fill, so nothing is drawn.
  if (!display) return;
  FillScreenRect({0, 0, display->GetWidth(), display->GetHeight()}, kNoLevelBackground);
  // The notice reuses CoinsLine's font rather than a line of its own.
  CoinsLine.DrawText({0, 0}, kNoLevelText, TovAlign::Center, TovAlign::Center);
}
