// The best results on the trophies screen: a box below the cups with one line
// per game (the best result and the day it was set, in the current language),
// and near the bottom a button that clears them all once the player confirms.
// While the question is open it takes the screen's clicks and Escape cancels it.
// Keys: Tab reaches the clear button (no focus when the screen opens, so Return
// leaves the screen); the question starts with the focus on its safe answer,
// Tab, Up and Down walk its two buttons, and Return or space press.
#pragma once

#include <cstdint>
#include <string>

#include "appdata/Records.h"
#include "framework/TovButton.h"
#include "framework/TovFocusRing.h"
#include "framework/TovTrueTypeFont.h"
#include "app/MenuWidgets.h"

class TRun;

class TRecordsPanel {
 public:
  explicit TRecordsPanel(TRun& run);
  // Fonts and buttons (the large buttons' template must be loaded).
  void Load();
  // Captions in the current language.
  void SetTexts();
  // What the box shows changes with this (and with the language).
  uint64_t Key() const;
  // The box with its lines, its top edge at `top`; drawn into the screen's
  // cached layer, so once per change.
  void DrawBox(int32_t top);
  // The box's height: its title and one line per game.
  static int32_t BoxHeight();
  // Every frame: the clear button, or the open question with its two buttons.
  void Handle();
  bool Asking() const { return Question; }
  // Closes the question unanswered.
  void Cancel() { Question = false; }
  // The screen opens: no focus on the clear button.
  void Enter() { ClearRing.Reset(); }
  // Return is the panel's (a focused button or the question), not the screen's.
  bool TakesReturn() const;

  // A game's line, e.g. "Memory: 01:35 (15.12.2026)".
  std::string Line(TRecordGame game) const;
  // The stored day in the current language: 15.12.2026, or 15 Dec 2026.
  static std::string ShowDate(const std::string& isoDate);

  TovButton Clear, Yes, No;

 private:
  TRun& Run;
  TMenuWidgets Menu;
  void DrawQuestion();

  TovTrueTypeFont Title, Lines[kRecordGames], QuestionFont;
  bool Question = false;
  TovFocusRing ClearRing{false};
  TovFocusRing AnswerRing;
};
