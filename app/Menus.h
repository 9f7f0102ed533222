// The main and games menus, the language switch and the texts of every shell widget.
#pragma once

#include <functional>

#include "app/Screen.h"
#include "appdata/Settings.h"

class TovButton;
class TovSprite;

// Sets up every large button and small sprite not set up by the start-up itself.
void BuildMenus();
// Gives every button, label and line of the shell its text in the current language.
void SetTexts();

// Draw a large button, choose its clip for the next frame, set the hint, and run
// the action when it was clicked.
void ButtonStep(TovButton& button, const std::function<void()>& action);
// Both language flags; `save` stores a change (main menu only).
void FlagSteps(bool save);
// The status bar with the hint and the box with name and points.
void StatusBarAndBox();

class TMainMenuScreen : public TScreen {
 public:
  void Handle() override;
};

class TGamesMenuScreen : public TScreen {
 public:
  void Handle() override;
};
