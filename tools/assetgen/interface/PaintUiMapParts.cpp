// Pictures the city-map screens draw over the map: the info panel behind a
// point's title and text, and the vertical labels of the profile filter groups.
#include <algorithm>
#include <cmath>
#include <string>

#include "kit/AssetRegistry.h"
#include "kit/Canvas.h"
#include "interface/PaintUiArt.h"
#include "kit/Gradient.h"

using namespace UiArt;

namespace {
// The game writes on the panel: a 10 pt bold title at y 7, black rules at
// y 20/21 and 94, six 55-character lines of 9 pt text from x 10, y 23 every
// 12 px, and the click hint at y 95. 55 characters of German guide text at
// 9 px average about 290 px; 330 leaves room for wide letters and the 10 px
// margins, and 116 holds the hint line with its descenders.
constexpr int kPanelW = 330, kPanelH = 116;
constexpr double kTitleBand = 20, kHintBand = 94;
}  // namespace

REGISTER_PAINTER(InfoPanel) {
  Canvas c(kPanelW, kPanelH);
  c.Fill(Palette::White, 0.0);
  cairo_t* cr = c.cr();
  Plate(cr, 0, 0, kPanelW, kPanelH, 9, Lighter(Palette::Cream, 0.5), Palette::Cream, Palette::Slate, 2);
  cairo_save(cr);
  RoundedPath(cr, 2, 2, kPanelW - 4, kPanelH - 4, 7);
  cairo_clip(cr);
  // Warm bands behind the title and the hint; the body stays plain paper.
  cairo_rectangle(cr, 0, 0, kPanelW, kTitleBand);
  VerticalGradient(cr, 0, kTitleBand, Lighter(Palette::Ochre, 0.45), Lighter(Palette::Ochre, 0.62));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, kHintBand + 1, kPanelW, kPanelH - kHintBand);
  VerticalGradient(cr, kHintBand, kPanelH, Lighter(Palette::Ochre, 0.7), Lighter(Palette::Ochre, 0.5));
  cairo_fill(cr);
  cairo_restore(cr);
  c.KeyTransparency();
  c.SavePng(ctx.outDir + "/images/mapeffect.png");
}

namespace {
constexpr int kLabelW = 13, kLabelH = 66;

// One vertical label, read from bottom to top, in condensed bold capitals as
// large as the 13 px strip and 60 px of length allow.
void VerticalLabel(cairo_t* cr, double x, const std::string& text) {
  Plate(cr, x, 0, kLabelW, kLabelH, 4, Lighter(Palette::Ochre, 0.35), Palette::Ochre,
        Darker(Palette::Ochre, 0.45), 1);
  cairo_select_font_face(cr, "DejaVu Sans Condensed", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  double size = 12.5;
  cairo_text_extents_t ext;
  for (;; size -= 0.25) {
    cairo_set_font_size(cr, size);
    cairo_text_extents(cr, text.c_str(), &ext);
    if (ext.width <= kLabelH - 8 || size <= 8) break;
  }
  cairo_save(cr);
  // Rotate so the baseline runs upwards; centre the capitals across the strip.
  double capHeight = -ext.y_bearing;
  cairo_translate(cr, x + (kLabelW + capHeight) / 2, (kLabelH + ext.width) / 2 + ext.x_bearing);
  cairo_rotate(cr, -M_PI / 2);
  cairo_move_to(cr, 0, 0);
  SetSource(cr, Palette::Slate);
  cairo_show_text(cr, text.c_str());
  cairo_restore(cr);
}
}  // namespace

REGISTER_PAINTER(FilterGroupLabels) {
  // German left and right labels, then the English ones: the left group holds
  // the visitor profiles, the right one eating and going out.
  const char* labels[4] = {"PROFIL", "ABENDS", "PROFILE", "EVENING"};
  Canvas c(4 * kLabelW, kLabelH);
  c.Fill(Palette::White, 0.0);
  for (int i = 0; i < 4; ++i) VerticalLabel(c.cr(), i * kLabelW, labels[i]);
  c.SavePng(ctx.outDir + "/images/map_stxt.png");
}
