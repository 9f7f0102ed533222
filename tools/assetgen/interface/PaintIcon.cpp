// The window icon: the mascot's pine cone on a round ochre badge, 32 x 32 in the
// resource tree; the same badge as PNGs of the freedesktop icon sizes for an install.
#include "kit/AssetRegistry.h"
#include "kit/Canvas.h"
#include "interface/PaintUiArt.h"
#include "kit/Gradient.h"

namespace {
// Draws the badge on a size x size canvas; the shapes are laid out on a 32 grid.
void PaintBadge(Canvas& c, int size) {
  c.Fill(Palette::White, 0.0);
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_scale(cr, size / 32.0, size / 32.0);
  cairo_arc(cr, 16, 16, 15, 0, 2 * M_PI);
  VerticalGradient(cr, 1, 31, Lighter(Palette::Ochre, 0.35), Palette::Ochre);
  cairo_fill_preserve(cr);
  SetSource(c.cr(), Darker(Palette::Ochre, 0.5));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  UiArt::PineCone(cr, 16, 3, 27);
  cairo_restore(cr);
}
}  // namespace

REGISTER_PAINTER(Icon) {
  Canvas window(32, 32);
  PaintBadge(window, 32);
  window.SaveXpm(ctx.outDir + "/velmora.xpm", "velmora");
  if (ctx.iconDir.empty()) return;
  // The hicolor sizes a desktop picks from for menus and launchers.
  for (int size : {32, 48, 128}) {
    Canvas desktop(size, size);
    PaintBadge(desktop, size);
    desktop.SavePng(ctx.iconDir + "/velmora-" + std::to_string(size) + ".png");
  }
}
