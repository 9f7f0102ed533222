/*
 * Draws the quiz's "Falsch" and retry buttons and its result panel. SetResult composes the panel's
 * four lines once, when the quiz finishes, and DrawResult draws them every frame. Each line has
 * its own font, and all of these fonts share one loaded face. The last line's font is in the
 * new-best colour and the others are white.
 */
#include "games/quiz/QuizPanels.h"

#include "appdata/Layout.h"
#include "appdata/Resources.h"
#include "framework/Pixels.h"
#include "framework/TAppContainer.h"
#include "framework/TovColorHelper.h"
#include "framework/Types.h"
#include "games/BasicGame.h"
#include "games/NewBest.h"
#include "games/quiz/QuizRank.h"

namespace {
// Texts are Latin-1 bytes, as the fonts draw them.
const char* const kWrong = "Falsch";
const char* const kRetry = "Die Frage nochmals versuchen";
const char* const kResultLines[2] = {"Glueckwunsch. Sie haben das Quiz gemeistert.",
                                     "Probieren Sie es doch noch einmal."};
// The panel is black at alpha 192: the quiz shows through, the white lines stay
// readable. Its lines are 25 pixels apart, 5 from its corner.
constexpr int32_t kPanelAlpha = 192;
constexpr int32_t kPanelMargin = 5, kLineStep = 25;
}  // namespace

void DrawQuizButton(TovButton& button) {
  if (!button.Caption.empty()) {
    button.Draw();
    return;
  }
  // A captionless button shows only its sprite, so the sprite has to be moved to the button's
  // position here before it is drawn.
  button.Sprite->Position = button.Position;
  button.Sprite->Draw();
}

TQuizPanels::TQuizPanels() {
  ResultFonts[0].LoadFont(DefaultFontFile(), 13);
  for (TovTrueTypeFont& font : ResultFonts) {
    // Only the first font loads the face; the other fonts share it instead of loading it again.
    if (&font != &ResultFonts[0]) font.ShareFont(ResultFonts[0]);
    font.SetRenderQuality(TovRenderQuality::Blended);
    font.SetEncoding(TovTextEncoding::Latin1);
    font.SetStyle(TovFontStyle::Bold);
    // Only the font of the last line (index 3) gets kNewBestColor, so the "new best" line alone is
    // drawn in that colour.
    font.SetColor(&font == &ResultFonts[kResultLineCount - 1] ? kNewBestColor : ColorHelper->White());
  }
}

void TQuizPanels::DrawWrong(TovButton& wrong, TovButton* retry) {
  wrong.Caption = kWrong;
  DrawQuizButton(wrong);
  // Without a retry button, only "Falsch" is drawn.
  if (!retry) return;
  retry->Caption = kRetry;
  DrawQuizButton(*retry);
}

void TQuizPanels::SetResult(bool usedRetry, bool newBest) {
  ResultLines[0] = kResultLines[0];
  ResultLines[1] = kResultLines[1];
  ResultLines[2] = QuizTrophyLine(usedRetry);
  ResultLines[3] = newBest ? kNewBestLine : "";
}

void TQuizPanels::DrawResult() {
  const int32_t w = TBasicGame::ScreenWidth(), h = TBasicGame::ScreenHeight();
  // The box is centred by halving both differences; for example, w = 801 and a panel width of 300
  // give left 250 and right 550.
  const int32_t left = (w - kResultPanelWidth) / 2, top = (h - kResultPanelHeight) / 2;
  DrawScreenBox(left, top, (w + kResultPanelWidth) / 2, (h + kResultPanelHeight) / 2, MakeColor(0, 0, 0),
                kPanelAlpha);
  for (int i = 0; i < kResultLineCount; ++i)
    if (!ResultLines[i].empty())
      ResultFonts[i].DrawText(MakeVector2i(left + kPanelMargin, top + kPanelMargin + i * kLineStep), ResultLines[i],
                              TovAlign::None, TovAlign::None);
}
