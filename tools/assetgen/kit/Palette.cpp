// The mixing of palette colours.
#include "kit/Palette.h"

// Each channel is interpolated linearly; t = 0.5 gives the midpoint of the two colours.
Rgb Mix(Rgb a, Rgb b, double t) {
  return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Lighter(Rgb c, double amount) { return Mix(c, Palette::White, amount); }
Rgb Darker(Rgb c, double amount) { return Mix(c, Rgb{0, 0, 0}, amount); }
