// The window icon: the mascot's pine cone on a round ochre badge, 32 x 32.
#include "kit/AssetRegistry.h"
#include "kit/Canvas.h"
#include "interface/PaintUiArt.h"
#include "kit/Gradient.h"

REGISTER_PAINTER(Icon) {
  Canvas c(32, 32);
  c.Fill(Palette::White, 0.0);
  cairo_t* cr = c.cr();
  cairo_arc(cr, 16, 16, 15, 0, 2 * M_PI);
  VerticalGradient(cr, 1, 31, Lighter(Palette::Ochre, 0.35), Palette::Ochre);
  cairo_fill_preserve(cr);
  SetSource(c.cr(), Darker(Palette::Ochre, 0.5));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  UiArt::PineCone(cr, 16, 3, 27);
  c.SaveXpm(ctx.outDir + "/velmora.xpm", "velmora");
}
