// One screen of the shell: the shell picks it by ActiveScreen, sets its frame
// rate and calls Handle once per frame. Screens change ActiveScreen only through
// the shell's own buttons; the map and games never do.
#pragma once

#include <cstdint>

class TScreen {
 public:
  virtual ~TScreen() = default;
  virtual int32_t FrameRate() const { return 60; }
  virtual void Handle() = 0;
};

// A black box at 75 % opacity from (x1, y1) to (x2, y2), both corners included:
// the panel behind menus, status bar and labels.
void DrawShadeBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
