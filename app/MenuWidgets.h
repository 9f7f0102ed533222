// The pieces the main menu, the games menu and the settings screen build their
// frames from: large buttons on the shared template, the menu panel, the language
// flags, and the status bar with the points box.
#pragma once

#include <cstdint>
#include <functional>

#include "appdata/Settings.h"
#include "appdata/Texts.h"

class TovButton;

// A large button on the shared picture and font, at (x, y).
void SetUpLargeButton(TovButton& button, int32_t x, int32_t y);
// The x of the large buttons, centred in the window size read at start-up.
int32_t LargeButtonX();
// Caption and hint of a large button in the current language.
void SetButtonTexts(TovButton& button, const Texts::TButtonTexts& texts);
// The shaded panel behind the menu buttons, centred on the current width.
void MenuPanel(int32_t bottom);
// Draws a large button, chooses its clip for the next frame, sets the hint while
// the pointer is over it, and runs the action when it was clicked.
void ButtonStep(TovButton& button, const std::function<void()>& action);
// Both language flags; a click on the other language switches every text, and
// `save` stores the change (main menu only).
void FlagSteps(bool save);
// The status bar with the hint, and the box with the player's name and points.
void StatusBarAndBox();
