// One screen of the shell. The program keeps one object per screen, each built
// on the run it shows (app/Run.h), loads it behind the loading screen, gives it
// its texts at start-up and on every language change, and each frame sets the
// screen's frame rate and calls Handle. A screen owns its widgets and its answers
// to the back button and to Escape; it changes the screen only by asking for it
// (TShellState::Request), and the program applies the change between frames, calling
// Leave on the screen left and Enter on the one entered.
#pragma once

#include <cstdint>

#include "app/City.h"

class TRun;

class TScreen {
 public:
  explicit TScreen(TRun& run);
  virtual ~TScreen();
  TScreen(const TScreen&) = delete;
  TScreen& operator=(const TScreen&) = delete;

  virtual int32_t FrameRate() const { return 60; }
  // The screen puts the background down itself (from its cached static layer);
  // the program then neither clears nor draws the background for it.
  virtual bool ComposesBackground() const { return false; }
  // Creates and places the screen's widgets (start-up, positions from the stored size).
  virtual void Load() {}
  // Captions, hints and labels in the current language.
  virtual void SetTexts() {}
  // The screen has just become the active one (also the first screen at
  // start-up): what starts afresh with each visit (a keyboard focus, a hint)
  // starts here, not in every frame.
  virtual void Enter() {}
  // The screen stops being the active one, after its last frame.
  virtual void Leave() {}
  // One frame of the screen, between the shell's background and its header.
  virtual void Handle() = 0;
  // Drawn over the shell's header (the map's filter strip).
  virtual void AfterHeader() {}
  // The back button was clicked on this screen (the points label is already rebuilt).
  virtual void Back();
  // Who takes input this frame, asked before anyone reads it: a screen with a
  // text field open takes the keyboard (the shell's letter keys w and f type
  // into it instead of acting).
  virtual TInputCapture Capture() const { return {}; }
  // Escape was released on this screen.
  virtual void Escape() { Back(); }
  // Nothing on the screen moves by itself: with the same input, its next frame
  // would draw what its last one drew (no animation running, no clock or timer
  // due, nothing held that scrolls). The program then skips drawing while no
  // input arrives. Asked before the frame draws; the default says no, so a
  // screen that does not answer is drawn every frame.
  virtual bool Settled() const { return false; }
  // Return (or the keypad's Enter) acts as the back button does, asked before
  // the frame's Handle (the trophies screen, a game's result panel).
  virtual bool ReturnGoesBack() const { return false; }

 protected:
  TRun& Run;
};

// A black box at 75 % opacity from (x1, y1) to (x2, y2), both corners included:
// the panel behind menus, status bar and labels.
void DrawShadeBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
