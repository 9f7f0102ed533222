// background.jpg: the main menu's view of Dererozi on the left half, a washed
// out city-map paper for every other screen on the right half. Each half is
// drawn for the largest window, 1024 x 768; a smaller window shows the middle
// 800 pixels of a half (x 112 to 912) from its top, so the menu panel stands
// over the same part of the picture at both sizes.
#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/AssetRegistry.h"
#include "kit/Canvas.h"
#include "city/Landmarks.h"
#include "interface/PaintUiArt.h"
#include "kit/Gradient.h"

using namespace UiArt;

namespace {
constexpr int kHalf = 1024, kHeight = 768;
// What an 800 x 600 window shows of a half: from x 112, the top 600 pixels.
constexpr double kView = (kHalf - 800) / 2, kViewHeight = 600;
// The menu panel (black, translucent) covers the middle; the landmarks stand
// left and right of it, inside the small window's view, so none hides behind it.
constexpr double kPanelLeft = kView + 312, kPanelRight = kView + 488;
constexpr double kHorizon = 430, kRiverTop = 478;

void Sky(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, kHalf, kRiverTop);
  VerticalGradient(cr, 60, kHorizon, Lighter(Palette::River, 0.35), Lighter(Palette::Cream, 0.3));
  cairo_fill(cr);
  // Sun with a soft glow, low over the right bank.
  RadialGradient(cr, kView + 650, 170, 10, kView + 650, 170, 120,
                 {{0, Rgb{1, 0.93, 0.75}, 0.9}, {1, Rgb{1, 0.93, 0.75}, 0}});
  cairo_paint(cr);
  cairo_arc(cr, kView + 650, 170, 30, 0, 2 * M_PI);
  SetSource(cr, Lighter(Palette::Ochre, 0.6));
  cairo_fill(cr);
  // The first five float over the small window's view, the last two in the margins.
  const double clouds[][3] = {{110, 140, 1.0}, {300, 110, 0.8}, {520, 230, 0.7}, {740, 120, 0.6},
                              {60, 260, 0.6},  {-80, 90, 0.7},  {860, 200, 0.75}};
  for (const auto& c : clouds) {
    double x = kView + c[0], y = c[1], s = c[2];
    RoundedPath(cr, x - 22 * s, y, 100 * s, 22 * s, 11 * s);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y + 4 * s, 20 * s, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + 28 * s, y - 4 * s, 27 * s, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + 58 * s, y + 5 * s, 18 * s, 0, 2 * M_PI);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SetSource(cr, Palette::White, 0.9);
    cairo_fill(cr);
  }
}

void Hills(cairo_t* cr) {
  const Rgb far = Mix(Palette::Pine, Lighter(Palette::River, 0.5), 0.55);
  const Rgb near = Mix(Palette::Pine, Palette::Cream, 0.3);
  for (int layer = 0; layer < 2; ++layer) {
    double base = layer == 0 ? 360 : 395, amp = layer == 0 ? 28 : 18;
    cairo_move_to(cr, 0, kRiverTop);
    for (int x = 0; x <= kHalf; x += 20)
      cairo_line_to(cr, x, base - amp * (0.5 + 0.5 * std::sin(x * 0.011 + layer * 2.1)) -
                               8 * Hash01(x, layer, 3));
    cairo_line_to(cr, kHalf, kRiverTop);
    cairo_close_path(cr);
    SetSource(cr, layer == 0 ? far : near);
    cairo_fill(cr);
  }
}

// The five landmarks, two left and three right of the menu panel, each side
// scaled so its buildings fit between the window edge and the panel.
void Landmarks(cairo_t* cr) {
  const Landmark left[] = {Landmark::Annakirche, Landmark::Dom};
  const Landmark right[] = {Landmark::StUlrich, Landmark::Zeughaus, Landmark::Maximilianmuseum};
  auto place = [cr](const Landmark* which, int n, double x0, double x1) {
    double gap = 14, height = 150, total = 0;
    for (int i = 0; i < n; ++i) total += LandmarkWidth(which[i], height);
    double room = x1 - x0 - gap * (n + 1);
    if (total > room) height *= room / total;
    total = 0;
    for (int i = 0; i < n; ++i) total += LandmarkWidth(which[i], height);
    double x = x0 + (x1 - x0 - total - gap * (n - 1)) / 2;
    for (int i = 0; i < n; ++i) {
      double w = LandmarkWidth(which[i], height);
      DrawLandmark(cr, which[i], x + w / 2, kHorizon + 6, height);
      x += w + gap;
    }
  };
  place(left, 2, kView + 6, kPanelLeft - 6);
  place(right, 3, kPanelRight + 6, kView + 800 - 6);
}

void RiverBank(cairo_t* cr) {
  // Front row of houses along the quay.
  TownRow(cr, -8, kHalf + 8, kRiverTop - 4, 0.66, 21, true);
  FillRect(cr, 0, kRiverTop - 6, kHalf, 8, Mix(Palette::Cream, Palette::Slate, 0.35));
  cairo_rectangle(cr, 0, kRiverTop + 2, kHalf, kHeight - kRiverTop);
  // Dark enough from y 550 down for the white credits line drawn over it (40
  // pixels above the window's bottom at either size); the gradient holds its
  // last colour below the small window's bottom.
  VerticalGradient(cr, kRiverTop, kViewHeight, Palette::River, Mix(Palette::River, Palette::Slate, 0.7));
  cairo_fill(cr);
  SetSource(cr, Palette::White, 0.35);
  cairo_set_line_width(cr, 1.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 52; ++i) {
    double x = Hash01(i, 0, 77) * kHalf, y = kRiverTop + 12 + Hash01(i, 1, 77) * 60;
    double len = 10 + 20 * Hash01(i, 2, 77);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + len / 3, y - 2, x + 2 * len / 3, y + 2, x + len, y);
  }
  cairo_stroke(cr);
}

void MenuHalf(cairo_t* cr) {
  Sky(cr);
  Hills(cr);
  cairo_push_group(cr);
  TownRow(cr, -10, kHalf + 10, kHorizon + 8, 0.7, 8, true);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.55);
  Landmarks(cr);
  RiverBank(cr);
}

// A city map seen through cream paper: blocks, parks, the river and streets,
// all pale so menus, cards and quiz texts stay in front.
void PaperHalf(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, kHalf, 0);
  cairo_rectangle(cr, 0, 0, kHalf, kHeight);
  cairo_clip(cr);
  // Designed on an 800 x 600 sheet, drawn 1.28 times as large to fill the half.
  cairo_scale(cr, double(kHalf) / 800, double(kHeight) / 600);
  constexpr int kSheetWidth = 800, kSheetHeight = 600;
  // Side streets as a slightly skewed grid; the gaps between them are blocks.
  FillRect(cr, 0, 0, kSheetWidth, kSheetHeight, Mix(Palette::Cream, Palette::Ochre, 0.22));
  cairo_save(cr);
  cairo_translate(cr, kSheetWidth / 2, kSheetHeight / 2);
  cairo_rotate(cr, 0.16);
  cairo_translate(cr, -kSheetWidth / 2 - 80, -kSheetHeight / 2 - 80);
  // Parks spanning two by two blocks, dotted with trees.
  for (int by = 0; by < 8; ++by)
    for (int bx = 0; bx < 9; ++bx) {
      if (Hash01(bx, by, 9) > 0.22) continue;
      double px = bx * 104 + 8, py = by * 96 + 8;
      RoundedPath(cr, px, py, 90, 82, 10);
      SetSource(cr, Lighter(Palette::Pine, 0.55));
      cairo_fill(cr);
      SetSource(cr, Lighter(Palette::Pine, 0.35));
      for (int t = 0; t < 6; ++t) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, px + 14 + 62 * Hash01(t, bx, by), py + 14 + 54 * Hash01(bx, t, by), 5, 0, 2 * M_PI);
      }
      cairo_fill(cr);
    }
  SetSource(cr, Lighter(Palette::Cream, 0.5));
  cairo_set_line_width(cr, 5);
  for (int i = 0; i < 20; ++i) {
    double x = i * 52 + 6 * Hash01(i, 0, 5);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + 10 * std::sin(i * 1.3), kSheetHeight + 160);
  }
  for (int i = 0; i < 17; ++i) {
    double y = i * 48 + 5 * Hash01(i, 1, 5);
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, kSheetWidth + 160, y + 12 * std::sin(i * 0.9));
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  // River with its two banks.
  cairo_move_to(cr, -10, 420);
  cairo_curve_to(cr, 200, 330, 420, 560, 810, 380);
  SetSource(cr, Lighter(Palette::River, 0.45));
  cairo_set_line_width(cr, 46);
  cairo_stroke(cr);
  // Main roads, white with a slate casing.
  const double roads[][8] = {{-10, 120, 300, 60, 500, 220, 810, 160},
                             {150, -10, 190, 200, 170, 420, 230, 610},
                             {600, -10, 580, 240, 640, 380, 620, 610},
                             {-10, 560, 200, 500, 500, 600, 810, 520}};
  for (const auto& r : roads) {
    for (int pass = 0; pass < 2; ++pass) {
      cairo_move_to(cr, r[0], r[1]);
      cairo_curve_to(cr, r[2], r[3], r[4], r[5], r[6], r[7]);
      SetSource(cr, pass == 0 ? Mix(Palette::Slate, Palette::Cream, 0.6) : Palette::White);
      cairo_set_line_width(cr, pass == 0 ? 13 : 10);
      cairo_stroke(cr);
    }
  }
  // Wash everything out and darken the rim a little.
  FillRect(cr, 0, 0, kSheetWidth, kSheetHeight, Palette::Cream, 0.55);
  RadialGradient(cr, 400, 330, 250, 400, 330, 560,
                 {{0, Rgb{0, 0, 0}, 0}, {1, Rgb{0.18, 0.2, 0.25}, 0.35}});
  cairo_paint(cr);
  cairo_restore(cr);
}
}  // namespace

REGISTER_PAINTER(Background) {
  Canvas c(2 * kHalf, kHeight);
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, kHalf, kHeight);
  cairo_clip(cr);
  MenuHalf(cr);
  cairo_restore(cr);
  PaperHalf(cr);
  c.SaveJpeg(ctx.outDir + "/images/background.jpg", 90);
}
