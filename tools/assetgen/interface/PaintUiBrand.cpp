// The brand pictures: the logo sheet (loading-screen logo and the two header
// pieces) and the header strip the pieces are stamped onto.
#include <string>

#include "kit/AssetRegistry.h"
#include "kit/Canvas.h"
#include "interface/PaintUiArt.h"
#include "kit/Gradient.h"

using namespace UiArt;

namespace {
// Logo sheet layout fixed by the shell: the loading-screen logo at x 0, the
// header's top piece at x 220 and the piece under it at x 362.
constexpr int kLogoW = 220, kLogoH = 124;
constexpr int kPieceW = 142, kPieceH = 80;
constexpr int kTopPieceX = 220, kUnderPieceX = 362;

// Largest bold size (up to maxSize) at which the text fits into width.
double FitSize(Canvas& c, const std::string& text, double width, double maxSize) {
  double size = maxSize;
  while (size > 8 && c.TextWidth(text, size, true) > width) size -= 0.5;
  return size;
}

// The word mark with a soft slate drop shadow, starting at x on the baseline.
void WordMark(Canvas& c, double x, double baseline, double size) {
  c.Text("Velmora", x + 1.5, baseline + 1.5, size, Mix(Palette::Slate, Palette::Cream, 0.55), true);
  c.Text("Velmora", x, baseline, size, Palette::Terracotta, true);
}

void LoadingLogo(Canvas& c) {
  cairo_t* cr = c.cr();
  Plate(cr, 2, 2, kLogoW - 4, kLogoH - 4, 22, Lighter(Palette::Cream, 0.4),
        Mix(Palette::Cream, Palette::Ochre, 0.28), Palette::Slate, 3);
  cairo_save(cr);
  RoundedPath(cr, 4, 4, kLogoW - 8, kLogoH - 8, 20);
  cairo_clip(cr);
  // The river along the bottom, under a row of town houses.
  cairo_rectangle(cr, 0, 100, kLogoW, 24);
  VerticalGradient(cr, 100, 124, Lighter(Palette::River, 0.2), Darker(Palette::River, 0.2));
  cairo_fill(cr);
  SetSource(cr, Palette::White, 0.55);
  cairo_set_line_width(cr, 1.2);
  for (int i = 0; i < 6; ++i) {
    double x = 18 + i * 34, y = 108 + (i % 2) * 5;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + 4, y - 2, x + 8, y + 2, x + 12, y);
  }
  cairo_stroke(cr);
  TownRow(cr, 6, 214, 101, 0.36, 11, true);
  cairo_restore(cr);
  // Redraw the rim so the houses stay inside it.
  RoundedPath(cr, 3.5, 3.5, kLogoW - 7, kLogoH - 7, 22);
  SetSource(cr, Palette::Slate);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  PineCone(cr, 36, 10, 58);
  double size = FitSize(c, "Velmora", 142, 34);
  WordMark(c, 64, 48, size);
  double sub = 15.5;
  c.Text("Dererozi", 66, 70, sub, Palette::Pine, true);
}

// The piece drawn first into the header (at 220 alpha): a terracotta tab that
// frames the word-mark plate stamped over it.
void UnderPiece(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, kUnderPieceX, 0);
  double r = 16;
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 138, 0);
  cairo_line_to(cr, 138, 76 - r);
  cairo_arc(cr, 138 - r, 76 - r, r, 0, M_PI / 2);
  cairo_line_to(cr, 0, 76);
  cairo_close_path(cr);
  VerticalGradient(cr, 0, 76, Lighter(Palette::Terracotta, 0.1), Darker(Palette::Terracotta, 0.15));
  cairo_fill_preserve(cr);
  SetSource(cr, Darker(Palette::Terracotta, 0.5));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The piece stamped last onto the header: the cream word-mark plate.
void TopPiece(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, kTopPieceX, 0);
  Plate(cr, 6, 6, 124, 64, 12, Lighter(Palette::Cream, 0.5), Mix(Palette::Cream, Palette::Ochre, 0.22),
        Palette::Slate, 2);
  PineCone(cr, 27, 12, 52);
  cairo_restore(cr);
  double size = FitSize(c, "Velmora", 76, 24);
  WordMark(c, kTopPieceX + 47, 46, size);
}
}  // namespace

REGISTER_PAINTER(Logo) {
  Canvas c(kLogoW + 2 * kPieceW, kLogoH);
  c.Fill(Palette::White, 0.0);
  LoadingLogo(c);
  UnderPiece(c.cr());
  TopPiece(c);
  c.KeyTransparency();
  c.SavePng(ctx.outDir + "/images/logo.png");
}

namespace {
void HeaderBand(Canvas& c) {
  cairo_t* cr = c.cr();
  int w = c.width();
  cairo_rectangle(cr, 0, 0, w, 80);
  VerticalGradient(cr, 0, 80, Mix(Palette::Slate, Palette::River, 0.28), Palette::Slate);
  cairo_fill(cr);
  // Faint rooftops along the lower edge: the city under the title bar.
  cairo_push_group(cr);
  TownRow(cr, -10, w + 10, 74, 0.55, 5, false);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.1);
  // A fine street grid glimmering through, a nod to the city map.
  SetSource(cr, Palette::White, 0.04);
  cairo_set_line_width(cr, 1);
  for (int x = 20; x < w; x += 46) {
    cairo_move_to(cr, x + 0.5, 0);
    cairo_line_to(cr, x + 12.5, 74);
  }
  cairo_stroke(cr);
  FillRect(cr, 0, 74, w, 6, Palette::Terracotta);
  FillRect(cr, 0, 74, w, 1.5, Palette::Ochre);
  FillRect(cr, 0, 79, w, 1, Darker(Palette::Terracotta, 0.4));
}
}  // namespace

REGISTER_PAINTER(Header) {
  // 1024 wide so the strip covers both window widths the game offers.
  Canvas c(1024, 80);
  HeaderBand(c);
  c.SavePng(ctx.outDir + "/images/header.png");
}
