// Menu widgets: the large menu button, the small filter toggle, the language
// flags, the map-data badge and the trophy. Buttons carry no text: the game
// centres its black bold captions on them, so their middle stays light.
#include "kit/AssetRegistry.h"
#include "kit/Canvas.h"
#include "interface/PaintUiArt.h"
#include "kit/Gradient.h"

using namespace UiArt;

namespace {
constexpr int kButtonW = 156, kButtonH = 37;
constexpr int kToggleW = 105, kToggleH = 25;
constexpr int kFlagW = 55, kFlagH = 37;

// One menu button frame at (x, 0): cream when plain, warm ochre when hovered.
void MenuButton(cairo_t* cr, double x, bool hovered) {
  Rgb top = hovered ? Lighter(Palette::Ochre, 0.55) : Lighter(Palette::Cream, 0.55);
  Rgb bottom = hovered ? Palette::Ochre : Mix(Palette::Cream, Palette::Ochre, 0.3);
  Rgb rim = hovered ? Darker(Palette::Terracotta, 0.15) : Palette::Slate;
  Plate(cr, x + 1, 1, kButtonW - 2, kButtonH - 2, 10, top, bottom, rim, hovered ? 2.2 : 1.6);
  // Glossy upper edge. No end ornaments: the longest caption ("LowGraphicsMode: Aus")
  // fills nearly the whole width.
  RoundedPath(cr, x + 5, 4, kButtonW - 10, 9, 4.5);
  SetSource(cr, Palette::White, hovered ? 0.35 : 0.5);
  cairo_fill(cr);
}

// One filter toggle frame: off is a muted stone grey, on a fresh light green
// with a pine rim and a lamp on the left; hovering brightens and outlines.
void FilterToggle(cairo_t* cr, double x, double y, bool on, bool hovered) {
  Rgb base = on ? Lighter(Palette::Pine, 0.62) : Mix(Palette::Cream, Palette::Slate, 0.3);
  if (hovered) base = Lighter(base, 0.3);
  Rgb rim = on ? Palette::Pine : Mix(Palette::Slate, Palette::Cream, 0.15);
  Plate(cr, x + 1, y + 1, kToggleW - 2, kToggleH - 2, 7, Lighter(base, 0.3), base, rim, on ? 2 : 1.4);
  if (hovered) {
    RoundedPath(cr, x + 3.5, y + 3.5, kToggleW - 7, kToggleH - 7, 5);
    SetSource(cr, on ? Palette::Ochre : Palette::White, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  // Status lamp in the corner, clear of even the longest caption.
  cairo_arc(cr, x + 6.5, y + kToggleH / 2.0, 2.2, 0, 2 * M_PI);
  SetSource(cr, on ? Palette::Pine : Mix(Palette::Slate, Palette::Cream, 0.45));
  cairo_fill(cr);
}
}  // namespace

REGISTER_PAINTER(Buttons) {
  Canvas big(2 * kButtonW, kButtonH);
  big.Fill(Palette::White, 0.0);
  MenuButton(big.cr(), 0, false);
  MenuButton(big.cr(), kButtonW, true);
  big.SavePng(ctx.outDir + "/images/button.png");

  Canvas small(2 * kToggleW, 2 * kToggleH);
  small.Fill(Palette::White, 0.0);
  for (int on = 0; on < 2; ++on)
    for (int hover = 0; hover < 2; ++hover)
      FilterToggle(small.cr(), hover * kToggleW, on * kToggleH, on == 1, hover == 1);
  small.SavePng(ctx.outDir + "/images/button_s.png");
}

namespace {
const Rgb kFlagBlack{0.1, 0.1, 0.12}, kFlagRed{0.85, 0.0, 0.0}, kFlagGold{1.0, 0.8, 0.0};
const Rgb kJackBlue{0.0, 0.14, 0.49}, kJackRed{0.78, 0.06, 0.18};

void GermanFlag(cairo_t* cr) {
  const Rgb bands[3] = {kFlagBlack, kFlagRed, kFlagGold};
  for (int i = 0; i < 3; ++i) {
    FillRect(cr, 0, i * kFlagH / 3.0, kFlagW, kFlagH / 3.0 + 0.5, bands[i]);
  }
}

void EnglishFlag(cairo_t* cr) {
  FillRect(cr, 0, 0, kFlagW, kFlagH, kJackBlue);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, kFlagW, kFlagH);
    cairo_move_to(cr, kFlagW, 0);
    cairo_line_to(cr, 0, kFlagH);
    SetSource(cr, pass == 0 ? Palette::White : kJackRed);
    cairo_set_line_width(cr, pass == 0 ? 7.5 : 2.5);
    cairo_stroke(cr);
  }
  for (int pass = 0; pass < 2; ++pass) {
    double w = pass == 0 ? 12 : 7;
    cairo_rectangle(cr, 0, (kFlagH - w) / 2, kFlagW, w);
    FillRect(cr, (kFlagW - w) / 2, 0, w, kFlagH, pass == 0 ? Palette::White : kJackRed);
  }
}

// A flag frame with cloth shading; highlighted flags are brighter and ringed in ochre.
void FlagFrame(cairo_t* cr, double x, double y, bool english, bool highlighted) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rectangle(cr, 0, 0, kFlagW, kFlagH);
  cairo_clip(cr);
  if (english) EnglishFlag(cr); else GermanFlag(cr);
  // A gentle wave of light across the cloth.
  LinearGradient(cr, 0, 0, kFlagW, kFlagH * 0.4,
                 {{0.0, Rgb{1, 1, 1}, 0.0}, {0.35, Rgb{1, 1, 1}, 0.22}, {0.6, Rgb{0, 0, 0}, 0.08}, {1.0, Rgb{1, 1, 1}, 0.12}});
  cairo_paint(cr);
  if (highlighted) {
    SetSource(cr, Palette::White, 0.18);
    cairo_paint(cr);
    cairo_rectangle(cr, 1.5, 1.5, kFlagW - 3, kFlagH - 3);
    SetSource(cr, Palette::Ochre);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  } else {
    cairo_rectangle(cr, 0.5, 0.5, kFlagW - 1, kFlagH - 1);
    SetSource(cr, Palette::Slate);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}
}  // namespace

REGISTER_PAINTER(LanguageFlags) {
  Canvas c(2 * kFlagW, 2 * kFlagH);
  c.Fill(Palette::White);
  for (int english = 0; english < 2; ++english)
    for (int high = 0; high < 2; ++high)
      FlagFrame(c.cr(), english * kFlagW, high * kFlagH, english == 1, high == 1);
  c.SaveJpeg(ctx.outDir + "/images/langflag.jpg", 95);
}

REGISTER_PAINTER(MapDataBadge) {
  // Placed 80 px from the right and bottom edges: 64 px keep it clear of the
  // status bar along the bottom 16 px.
  Canvas c(64, 64);
  c.Fill(Palette::White, 0.0);
  cairo_t* cr = c.cr();
  cairo_arc(cr, 32, 32, 30.5, 0, 2 * M_PI);
  VerticalGradient(cr, 2, 62, Lighter(Palette::Pine, 0.15), Darker(Palette::Pine, 0.15));
  cairo_fill_preserve(cr);
  SetSource(cr, Palette::Slate);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_arc(cr, 32, 32, 26.5, 0, 2 * M_PI);
  SetSource(cr, Palette::Cream, 0.9);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  FoldedMap(cr, 15, 17, 34, 30, false);
  c.SavePng(ctx.outDir + "/images/osm_logo.png");
}
