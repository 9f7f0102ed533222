// Small keyed widgets over the header and the city map: the back, search and
// switch badges, the quiz joker, the map's scroll arrows, the info panel, and
// the vertical group labels of the filter strip.
#include <algorithm>
#include <cmath>
#include <string>

#include "kit/AssetRegistry.h"
#include "kit/Canvas.h"
#include "interface/PaintUiArt.h"

using namespace UiArt;

namespace {
constexpr int kBadge = 40;

// Saves a picture that the game colour-keys from pixel (0, 0).
void SaveKeyed(Canvas& c, const std::string& path) {
  c.KeyTransparency();
  c.SavePng(path);
}

void BackGlyph(cairo_t* cr, double cx, double cy) {
  SetSource(cr, Palette::White);
  cairo_set_line_width(cr, 3.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, cx + 8, cy);
  cairo_line_to(cr, cx - 7, cy);
  cairo_move_to(cr, cx - 1, cy - 7);
  cairo_line_to(cr, cx - 8, cy);
  cairo_line_to(cr, cx - 1, cy + 7);
  cairo_stroke(cr);
}

void SearchGlyph(cairo_t* cr, double cx, double cy) {
  SetSource(cr, Palette::White);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_arc(cr, cx - 2.5, cy - 2.5, 7, 0, 2 * M_PI);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, cx + 2.7, cy + 2.7);
  cairo_line_to(cr, cx + 9, cy + 9);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

// Two opposed arrows: flip between the two groupings of the filter strip.
void SwitchGlyph(cairo_t* cr, double cx, double cy) {
  SetSource(cr, Palette::White);
  cairo_set_line_width(cr, 2.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx - 8, cy - 4.5);
  cairo_line_to(cr, cx + 5, cy - 4.5);
  cairo_move_to(cr, cx + 8, cy + 4.5);
  cairo_line_to(cr, cx - 5, cy + 4.5);
  cairo_stroke(cr);
  ArrowHead(cr, cx + 6, cy - 4.5, 7, 1, 0);
  ArrowHead(cr, cx - 6, cy + 4.5, 7, -1, 0);
}

void BadgeSheet(const AssetContext& ctx, const char* file, Rgb fill,
                void (*glyph)(cairo_t*, double, double)) {
  Canvas c(2 * kBadge, kBadge);
  c.Fill(Palette::White, 0.0);
  for (int hover = 0; hover < 2; ++hover) {
    double cx = hover * kBadge + kBadge / 2.0, cy = kBadge / 2.0;
    RoundBadge(c.cr(), cx, cy, 18.5, fill, hover == 1);
    glyph(c.cr(), cx, cy);
  }
  SaveKeyed(c, ctx.outDir + "/images/" + file);
}
}  // namespace

REGISTER_PAINTER(HeaderBadges) {
  BadgeSheet(ctx, "back.png", Palette::Terracotta, BackGlyph);
  BadgeSheet(ctx, "search.png", Palette::River, SearchGlyph);
  BadgeSheet(ctx, "switch.png", Palette::Pine, SwitchGlyph);
}

namespace {
constexpr int kJokerW = 72, kJokerH = 90;

void JokerCard(Canvas& c, double x, bool used) {
  cairo_t* cr = c.cr();
  Rgb rim = used ? Mix(Palette::Slate, Palette::Cream, 0.45) : Palette::Ochre;
  Rgb face = used ? Mix(Palette::Cream, Palette::Slate, 0.2) : Lighter(Palette::Cream, 0.4);
  Plate(cr, x + 1, 1, kJokerW - 2, kJokerH - 2, 9, Lighter(rim, 0.2), rim, Palette::Slate, 1.6);
  Plate(cr, x + 6, 6, kJokerW - 12, kJokerH - 12, 6, face, Mix(face, Palette::Ochre, used ? 0 : 0.2),
        used ? Mix(Palette::Slate, Palette::Cream, 0.4) : Darker(Palette::Ochre, 0.25), 1);
  Rgb title = used ? Mix(Palette::Slate, Palette::Cream, 0.35) : Palette::Terracotta;
  c.TextCentered("JOKER", x + kJokerW / 2.0, 25, 15, title, true);
  FoldedMap(cr, x + 14, 33, 44, 36, used);
  if (used) {
    // A round slate stamp with a tick: this look at the map is spent.
    cairo_arc(cr, x + 52, 70, 10, 0, 2 * M_PI);
    SetSource(cr, Palette::Slate);
    cairo_fill(cr);
    SetSource(cr, Palette::White);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, x + 47, 70);
    cairo_line_to(cr, x + 51, 74);
    cairo_line_to(cr, x + 57, 66);
    cairo_stroke(cr);
  } else {
    for (int i = -1; i <= 1; ++i) {
      cairo_arc(cr, x + kJokerW / 2.0 + i * 9, 77, 2.2, 0, 2 * M_PI);
      SetSource(cr, Palette::Pine);
      cairo_fill(cr);
    }
  }
}
}  // namespace

REGISTER_PAINTER(Joker) {
  Canvas c(2 * kJokerW, kJokerH);
  c.Fill(Palette::White, 0.0);
  JokerCard(c, 0, false);
  JokerCard(c, kJokerW, true);
  SaveKeyed(c, ctx.outDir + "/images/jokerFinal.png");
}

namespace {
// One scroll arrow frame: a slate pill with a cream chevron, terracotta with a
// white chevron under the pointer. (dx, dy) is the direction it scrolls to.
void ArrowFrame(cairo_t* cr, double x, double y, double w, double h, int dx, int dy, bool highlighted) {
  Rgb fill = highlighted ? Palette::Terracotta : Palette::Slate;
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  Plate(cr, x + 1, y + 1, w - 2, h - 2, std::min(w, h) / 2 - 1, Lighter(fill, 0.15), Darker(fill, 0.1),
        highlighted ? Darker(Palette::Terracotta, 0.45) : Darker(Palette::Slate, 0.4), 1.5);
  Rgb glyph = highlighted ? Palette::White : Palette::Cream;
  SetSource(cr, glyph);
  double cx = x + w / 2, cy = y + h / 2;
  // A solid leading chevron and a fainter one behind it.
  ArrowHead(cr, cx + dx * 3, cy + dy * 3, 11, dx, dy);
  SetSource(cr, glyph, 0.5);
  ArrowHead(cr, cx - dx * 7, cy - dy * 7, 7, dx, dy);
  cairo_restore(cr);
}
}  // namespace

REGISTER_PAINTER(MapArrows) {
  // Frames: left (0 / 30, 0, 30x120), right (60 / 90, 0), up (120, 0 / 30,
  // 120x30), down (120, 60 / 90); normal frame first, highlighted second.
  Canvas c(240, 120);
  c.Fill(Palette::White, 0.0);
  cairo_t* cr = c.cr();
  for (int high = 0; high < 2; ++high) {
    ArrowFrame(cr, 0 + 30 * high, 0, 30, 120, -1, 0, high == 1);
    ArrowFrame(cr, 60 + 30 * high, 0, 30, 120, 1, 0, high == 1);
    ArrowFrame(cr, 120, 0 + 30 * high, 120, 30, 0, -1, high == 1);
    ArrowFrame(cr, 120, 60 + 30 * high, 120, 30, 0, 1, high == 1);
  }
  SaveKeyed(c, ctx.outDir + "/images/arrows.png");
}
