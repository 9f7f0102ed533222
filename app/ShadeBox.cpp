#include "app/ShadeBox.h"

#include "framework/Pixels.h"

namespace {
// 192 of 255: dark enough for white text, light enough to keep the picture.
constexpr uint8_t kShadeAlpha = 192;
}  // namespace

void DrawShadeBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  DrawScreenBox(x1, y1, x2, y2, MakeColor(0, 0, 0), kShadeAlpha);
}
