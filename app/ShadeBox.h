// The shaded panel of the shell: behind menus, the status bar and labels.
#pragma once

#include <cstdint>

// A black box at 75 % opacity from (x1, y1) to (x2, y2), both corners included.
void DrawShadeBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
