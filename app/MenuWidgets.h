// The pieces the main menu, the games menu and the settings screen build their
// frames from: large buttons on the shared template, the menu panel, the language
// flags, and the status bar with the points box. Each of these screens keeps a
// focus ring over its buttons (and the menus over the flags too): the focused
// widget shows the hover look and its hint, and Return or space presses it.
#pragma once

#include <cstdint>
#include <functional>

#include "appdata/Settings.h"
#include "appdata/Texts.h"

class TRun;
class TovButton;
class TovFocusRing;
class TovSprite;

class TMenuWidgets {
 public:
  explicit TMenuWidgets(TRun& run) : Run(run) {}

  // A large button on the shared picture and font, at (x, y).
  void SetUpLargeButton(TovButton& button, int32_t x, int32_t y);
  // The x of the large buttons, centred in the window size read at start-up.
  int32_t LargeButtonX();
  // Caption and hint of a large button in the current language.
  void SetButtonTexts(TovButton& button, const Texts::TButtonTexts& texts);
  // The shaded panel behind the menu buttons, centred on the current width.
  void MenuPanel(int32_t bottom);
  // Draws a large button, chooses its clip for the next frame, sets the hint while
  // it has the focus, and runs the action when it was clicked or pressed.
  void ButtonStep(const TovFocusRing& ring, TovButton& button, const std::function<void()>& action);
  // The two language flags join the ring's side row (Left and Right reach them).
  void AddFlags(TovFocusRing& ring);
  // A click on, or a key press of, the other language's flag switches every text,
  // and `save` stores the change (main menu only). Runs before the frame draws
  // anything that shows text.
  void FlagClicks(const TovFocusRing& ring, bool save);
  // Both language flags, their hover pictures (from the next frame) and hints.
  void DrawFlags(const TovFocusRing& ring);
  // The status bar and the box with the player's name and points: the static part.
  void StatusBarAndBox();
  // The hint of the widget under the pointer, on the status bar.
  void HintLine();

 private:
  void FlagClick(const TovFocusRing& ring, const TovSprite& flag, TLanguage language, bool save);
  void DrawFlag(const TovFocusRing& ring, TovSprite& flag, int32_t column);

  TRun& Run;
};
