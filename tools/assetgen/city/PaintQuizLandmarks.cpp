// The five landmark pictures of the quiz. The quiz shows one at (320, 85) above
// its title strip at y = 270, so each picture is 160 x 180: centred on the 800
// pixel layout and ending 5 pixels above the title. The name is deliberately not
// written on the picture: the quiz asks for it.
#include "kit/AssetRegistry.h"
#include "kit/Canvas.h"
#include "city/PaintCityScenery.h"
#include "city/Landmarks.h"

namespace {
constexpr int kWidth = 160;
constexpr int kHeight = 180;

void PaintLandmarkCard(const AssetContext& ctx, Landmark which) {
  Canvas c(kWidth, kHeight);
  c.Fill(Palette::White, 0.0);
  cairo_t* cr = c.cr();
  c.RoundedRect(1, 1, kWidth - 2, kHeight - 2, 12);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  double ground = kHeight - 30;
  PaintSky(cr, 0, 0, kWidth, ground, static_cast<uint32_t>(which) + 3);
  PaintHills(cr, 0, ground, kWidth, 30, 7);
  PaintGround(cr, 0, ground, kWidth, kHeight - ground);
  double h = 128;
  double w = LandmarkWidth(which, h);
  if (w > 140) h *= 140 / w;
  DrawGroundShadow(cr, kWidth / 2.0, ground + 3, LandmarkWidth(which, h) * 0.55);
  DrawLandmark(cr, which, kWidth / 2.0, ground + 3, h);
  DrawTree(cr, 12, ground + 8, 26, 3);
  DrawTree(cr, kWidth - 11, ground + 10, 22, 5);
  cairo_restore(cr);
  SetSource(c.cr(), Darker(Palette::Slate, 0.1));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  c.SavePng(ctx.outDir + "/images/" + LandmarkPictureFile(which));
}
}  // namespace

REGISTER_PAINTER(QuizLandmarks) {
  for (Landmark l : kAllLandmarks) PaintLandmarkCard(ctx, l);
}
