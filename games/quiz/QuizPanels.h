// What the quiz shows beside its questions: the "Falsch" sign with the retry
// button under it, and the result panel with the rank (and "Neue Bestleistung!"
// when the finished quiz is the player's best). The panel's lines are composed
// once, when the quiz finishes, and each has a font of its own on one face, so
// the panel drawn every frame renders no text again.
#pragma once

#include <string>

#include "framework/TovButton.h"
#include "framework/TovTrueTypeFont.h"

// Draws the button; one whose caption is empty shows its picture only (the font
// would otherwise draw the text it rendered last, a stale answer of an earlier
// question).
void DrawQuizButton(TovButton& button);

class TQuizPanels {
 public:
  static constexpr int kResultLineCount = 4;

  TQuizPanels();

  // "Falsch" on `wrong`, and `retry` with its caption when there is one.
  void DrawWrong(TovButton& wrong, TovButton* retry);
  // Composes the result panel's lines for the finished quiz.
  void SetResult(bool usedRetry, bool newBest);
  // The result panel, centred on the window.
  void DrawResult();

  // The panel's lines top to bottom; the last, "new best", in gold.
  TovTrueTypeFont ResultFonts[kResultLineCount];

 private:
  std::string ResultLines[kResultLineCount];
};
