// The best results on the trophies screen: a box below the cups with one line
// per game (the best result and the day it was set, in the current language),
// and near the bottom a button that clears them all once the player confirms.
// While the question is open it takes the screen's clicks and Escape cancels it.
#pragma once

#include <cstdint>
#include <string>

#include "appdata/Records.h"
#include "framework/TovButton.h"
#include "framework/TovTrueTypeFont.h"

class TRecordsPanel {
 public:
  // Fonts and buttons (the large buttons' template must be loaded).
  void Load();
  // Captions in the current language.
  void SetTexts();
  // What the box shows changes with this (and with the language).
  uint64_t Key() const { return Records().Version(); }
  // The box with its lines, its top edge at `top`; drawn into the screen's
  // cached layer, so once per change.
  void DrawBox(int32_t top);
  // Every frame: the clear button, or the open question with its two buttons.
  void Handle();
  bool Asking() const { return Question; }
  // Closes the question unanswered.
  void Cancel() { Question = false; }

  // A game's line, e.g. "Memory: 01:35 (15.12.2026)".
  static std::string Line(TRecordGame game);
  // The stored day in the current language: 15.12.2026, or 15 Dec 2026.
  static std::string ShowDate(const std::string& isoDate);

  TovButton Clear, Yes, No;

 private:
  void DrawQuestion();

  TovTrueTypeFont Title, Lines[kRecordGames], QuestionFont;
  bool Question = false;
};
