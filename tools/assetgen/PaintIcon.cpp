// The window icon: the pine-cone mascot's cone on a round ochre badge.
#include "AssetRegistry.h"
#include "Canvas.h"

REGISTER_PAINTER(Icon) {
  Canvas c(32, 32);
  c.Fill(Palette::White, 0.0);
  cairo_t* cr = c.cr();
  cairo_arc(cr, 16, 16, 15, 0, 2 * M_PI);
  c.SetColor(Palette::Ochre);
  // fill_preserve keeps the circle path, so the darker ring is stroked along the same circle.
  cairo_fill_preserve(cr);
  c.SetColor(Darker(Palette::Ochre, 0.35));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The scale is undone before the fill and the later strokes, so the unit circle becomes a 14 x
  // 20 ellipse at (16, 17) while line widths stay in pixels.
  cairo_save(cr);
  cairo_translate(cr, 16, 17);
  cairo_scale(cr, 7, 10);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  c.SetColor(Mix(Palette::Terracotta, Palette::Slate, 0.35));
  cairo_fill(cr);
  c.SetColor(Palette::Ochre);
  cairo_set_line_width(cr, 1.2);
  // Five slanted strokes at vertical offsets -8 to 8, each falling 4 px from x 10 to x 22, stroked
  // together.
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, 10, 17 + i * 4 - 2);
    cairo_line_to(cr, 22, 17 + i * 4 + 2);
  }
  cairo_stroke(cr);
  c.SetColor(Palette::Pine);
  cairo_rectangle(cr, 14.5, 4, 3, 4);
  cairo_fill(cr);
  c.SaveXpm(ctx.outDir + "/velmora.xpm", "velmora");
}
