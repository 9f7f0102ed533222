// The quiz's title banner, question counter and answer button.
//
// Quiz layout at 800 x 600: counter at (10, 90), landmark picture at (320, 85),
// title banner at (50, 270) with the 18 pt question drawn centred at y 290,
// answers at (50 | 425, 360 | 435), the tries caption at (225, 530), and on the
// wrong-answer screen "Falsch" at (250, 300) and the retry at (425, 500). A
// 700 x 60 banner spans the screen symmetrically and ends above the answers;
// 325 x 56 answer buttons leave 50 px between the columns and 19 px between
// the rows, and the tries button ends at y 586, above the screen edge.
#include "kit/AssetRegistry.h"
#include "kit/Canvas.h"
#include "interface/PaintUiArt.h"
#include "kit/Gradient.h"

using namespace UiArt;

namespace {
constexpr int kTitleW = 700, kTitleH = 60;
constexpr int kCounterW = 84, kCounterH = 44;
constexpr int kAnswerW = 325, kAnswerH = 56;
}  // namespace

REGISTER_PAINTER(QuizTitle) {
  Canvas c(kTitleW, kTitleH);
  c.Fill(Palette::White, 0.0);
  cairo_t* cr = c.cr();
  // Soft shadow, then the cream banner with terracotta end caps.
  RoundedPath(cr, 4, 6, kTitleW - 6, kTitleH - 7, 14);
  SetSource(cr, Palette::Slate, 0.25);
  cairo_fill(cr);
  Plate(cr, 1, 1, kTitleW - 5, kTitleH - 6, 14, Lighter(Palette::Cream, 0.6), Palette::Cream,
        Palette::Slate, 2);
  cairo_save(cr);
  RoundedPath(cr, 2, 2, kTitleW - 7, kTitleH - 8, 13);
  cairo_clip(cr);
  for (int side = 0; side < 2; ++side) {
    double x = side == 0 ? 0 : kTitleW - 26;
    cairo_rectangle(cr, x, 0, 22, kTitleH);
    VerticalGradient(cr, 0, kTitleH, Lighter(Palette::Terracotta, 0.15), Darker(Palette::Terracotta, 0.1));
    cairo_fill(cr);
    PineCone(cr, x + (side == 0 ? 11 : 12), 15, 24);
  }
  FillRect(cr, 22, kTitleH - 14, kTitleW - 48, 6, Lighter(Palette::Ochre, 0.45), 0.8);
  cairo_restore(cr);
  c.SavePng(ctx.outDir + "/images/qtitle.png");
}

REGISTER_PAINTER(QuizCounter) {
  // Carries the caption "n/5" in 12 pt bold black, centred.
  Canvas c(kCounterW, kCounterH);
  c.Fill(Palette::White, 0.0);
  cairo_t* cr = c.cr();
  Plate(cr, 1, 1, kCounterW - 2, kCounterH - 2, 12, Lighter(Palette::Ochre, 0.5), Palette::Ochre,
        Palette::Slate, 1.8);
  RoundedPath(cr, 5, 4, kCounterW - 10, 12, 6);
  SetSource(cr, Palette::White, 0.4);
  cairo_fill(cr);
  for (int i = 0; i < 5; ++i) {
    cairo_arc(cr, kCounterW / 2.0 - 16 + i * 8, kCounterH - 6.5, 1.8, 0, 2 * M_PI);
    SetSource(cr, Darker(Palette::Terracotta, 0.1));
    cairo_fill(cr);
  }
  c.SavePng(ctx.outDir + "/images/qAnzahl.png");
}

REGISTER_PAINTER(QuizAnswer) {
  Canvas c(kAnswerW, kAnswerH);
  c.Fill(Palette::White, 0.0);
  cairo_t* cr = c.cr();
  RoundedPath(cr, 3, 5, kAnswerW - 4, kAnswerH - 6, 14);
  SetSource(cr, Palette::Slate, 0.3);
  cairo_fill(cr);
  Plate(cr, 1, 1, kAnswerW - 4, kAnswerH - 5, 14, Lighter(Palette::Cream, 0.6),
        Mix(Palette::Cream, Palette::Ochre, 0.35), Palette::Slate, 2);
  RoundedPath(cr, 7, 5, kAnswerW - 16, 14, 7);
  SetSource(cr, Palette::White, 0.45);
  cairo_fill(cr);
  // A pine stripe on the left edge marks it as an answer to pick.
  cairo_save(cr);
  RoundedPath(cr, 2, 2, kAnswerW - 6, kAnswerH - 7, 13);
  cairo_clip(cr);
  FillRect(cr, 0, 0, 9, kAnswerH, Palette::Pine);
  cairo_restore(cr);
  c.SavePng(ctx.outDir + "/images/qbutton.png");
}
