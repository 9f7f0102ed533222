// One screen of the shell. The program keeps one object per screen, loads it
// behind the loading screen, gives it its texts at start-up and on every language
// change, and each frame sets the screen's frame rate and calls Handle. A screen
// owns its widgets and its answers to the back button and to Escape; it changes
// the screen only by asking for it (RequestScreen), and the program applies the
// change between frames.
#pragma once

#include <cstdint>

class TScreen {
 public:
  TScreen();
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
  // The screen has just become the active one (not at start-up): a keyboard
  // focus starts afresh.
  virtual void Enter() {}
  // One frame of the screen, between the shell's background and its header.
  virtual void Handle() = 0;
  // Drawn over the shell's header (the map's filter strip).
  virtual void AfterHeader() {}
  // The back button was clicked on this screen (the points label is already rebuilt).
  virtual void Back();
  // The screen has a text field open: the shell's letter keys (w, f) type into
  // it instead of acting.
  virtual bool TakesText() const { return false; }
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

  // Gives every screen alive its texts, then rebuilds the points label.
  static void SetTextsEverywhere();
};

// A black box at 75 % opacity from (x1, y1) to (x2, y2), both corners included:
// the panel behind menus, status bar and labels.
void DrawShadeBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
