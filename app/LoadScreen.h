// The start-up screen: the logo centred on the window and a framed progress bar
// below it that grows once per loading phase. It flips the display itself, since
// the main loop is not running yet while it is shown.
#pragma once

#include <cstdint>
#include <string>

#include "framework/TovSprite.h"
#include "framework/Types.h"

class TLoadScreen {
 public:
  // Loads the logo (the region logoRect of the file, keyed from its pixel (0, 0))
  // and centres it on the window; draws nothing yet.
  TLoadScreen(const std::string& fileName, const TovRect& logoRect, const TovRect& barRect,
              TovColor barColor);
  ~TLoadScreen();
  TLoadScreen(const TLoadScreen&) = delete;
  TLoadScreen& operator=(const TLoadScreen&) = delete;

  // Logo, frame and a bar of Progress / StepCount of BarRect's width, then Flip.
  void Draw();
  void Step();
  // Pixel width of the bar fill for the current progress; 0 while StepCount is 0.
  int32_t BarWidth() const;

  TovSprite* Logo;
  TovRect LogoRect;
  TovRect BarRect;  // inside of the frame, in window coordinates
  TovColor BarColor;
  int32_t Progress = 0;
  int32_t StepCount = 0;
};
