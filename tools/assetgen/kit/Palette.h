// The house palette every picture draws from, and the mixing of its colours.
#pragma once

struct Rgb {
  double r, g, b;
};

// The palette every picture draws from.
namespace Palette {
constexpr Rgb Cream{0xF6 / 255.0, 0xEF / 255.0, 0xD9 / 255.0};
constexpr Rgb Terracotta{0xC8 / 255.0, 0x55 / 255.0, 0x3D / 255.0};
constexpr Rgb Ochre{0xE0 / 255.0, 0xA4 / 255.0, 0x58 / 255.0};
constexpr Rgb Pine{0x3E / 255.0, 0x6B / 255.0, 0x48 / 255.0};
constexpr Rgb River{0x4F / 255.0, 0x86 / 255.0, 0xC6 / 255.0};
constexpr Rgb Slate{0x2E / 255.0, 0x34 / 255.0, 0x40 / 255.0};
constexpr Rgb White{1, 1, 1};
constexpr Rgb Magenta{1, 0, 1};  // the colour key: used nowhere in a drawing
}  // namespace Palette

Rgb Mix(Rgb a, Rgb b, double t);  // t = 0 gives a, 1 gives b
Rgb Lighter(Rgb c, double amount);
Rgb Darker(Rgb c, double amount);
