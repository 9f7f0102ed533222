// The panorama (images/panorama.jpg, 3200 x 768): the old town seen from the
// south bank across the Velm, west on the left. The landmarks stand in the order
// they have on the map from west to east, each with a small name tag. The top 80
// rows lie under the game's header, so the tags start below them.
#include <cmath>

#include "kit/AssetRegistry.h"
#include "kit/Canvas.h"
#include "city/Landmarks.h"
#include "city/PaintCityScenery.h"
#include "kit/Gradient.h"

namespace {
constexpr int kWidth = 3200;
constexpr int kHeight = 768;     // the large window's height; the small one sees the top 600
constexpr double kViewBottom = 600;
constexpr double kQuay = 440;   // foot of the old town on the north bank
constexpr double kBank = 535;   // near (south) bank, where the viewer stands

struct Sight {
  const char* name;
  double x, height;
  Landmark landmark;
  bool isLandmark;
};

const Sight kSights[] = {
    {"Annakirche", 470, 330, Landmark::Annakirche, true},
    {"Dom Unserer Lieben Frau", 980, 320, Landmark::Dom, true},
    {"Rathaus", 1430, 210, Landmark::Dom, false},
    {"Maximilianmuseum", 1830, 200, Landmark::Maximilianmuseum, true},
    {"Zeughaus", 2230, 215, Landmark::Zeughaus, true},
    {"St. Ulrich", 2660, 300, Landmark::StUlrich, true},
};

void NameTag(Canvas& c, const char* name, double x, double topOfBuilding) {
  cairo_t* cr = c.cr();
  double w = c.TextWidth(name, 17, true) + 24, y = 96;
  cairo_move_to(cr, x, y + 30);
  cairo_line_to(cr, x, topOfBuilding - 8);
  SetSource(cr, Palette::Slate, 0.6);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  c.RoundedRect(x - w / 2, y, w, 30, 8);
  SetSource(cr, Palette::White, 0.92);
  cairo_fill_preserve(cr);
  SetSource(cr, Palette::Slate);
  cairo_stroke(cr);
  c.TextCentered(name, x, y + 21, 17, Palette::Slate, true);
}

void River(cairo_t* cr) {
  Rgb far = Mix(Palette::River, Palette::White, 0.35), near = Palette::River;
  cairo_rectangle(cr, 0, kQuay + 22, kWidth, kBank - kQuay - 22);
  LinearGradient(cr, 0, kQuay, 0, kBank, {{0, far}, {1, near}});
  cairo_fill(cr);
  Random rnd(77);
  SetSource(cr, Rgb{1, 1, 1}, 0.4);
  for (int i = 0; i < 140; ++i) {
    double y = rnd.Uniform(kQuay + 28, kBank - 6), w = rnd.Uniform(20, 70) * (y - kQuay) / 60;
    cairo_rectangle(cr, rnd.Uniform(0, kWidth), y, w, 2);
  }
  cairo_fill(cr);
}

void Boat(cairo_t* cr, double x, double y, Rgb hull) {
  PolygonPath(cr, {{x - 40, y}, {x + 40, y}, {x + 28, y + 14}, {x - 28, y + 14}});
  FillOutlined(cr, hull, Palette::Slate, 1.5);
}

void NearBank(cairo_t* cr) {
  FillRect(cr, 0, kBank, kWidth, kHeight - kBank, Mix(Palette::Pine, Palette::Ochre, 0.25));
  FillRect(cr, 0, kBank, kWidth, 10, Mix(Palette::Cream, Palette::Slate, 0.3));
  // The railing of the terrace on the Südkai.
  SetSource(cr, Palette::Slate);
  cairo_rectangle(cr, 0, kBank + 22, kWidth, 4);
  cairo_fill(cr);
  for (double x = 10; x < kWidth; x += 36) cairo_rectangle(cr, x, kBank + 22, 3, 40);
  cairo_fill(cr);
  for (double x : {150.0, 700.0, 1250.0, 2050.0, 2500.0, 3050.0}) DrawTree(cr, x, kViewBottom + 30, 150, static_cast<uint32_t>(x));
}
}  // namespace

REGISTER_PAINTER(CityPanorama) {
  Canvas c(kWidth, kHeight);
  cairo_t* cr = c.cr();
  PaintSky(cr, 0, 0, kWidth, kQuay, 9);
  PaintHills(cr, 0, kQuay - 40, kWidth, 150, 9);
  // Green Wallanlagen in the west, the town in the middle, the Stadtgarten in the east.
  for (double x = 20; x < 300; x += 55) DrawTree(cr, x, kQuay, 110 + std::fmod(x, 30), static_cast<uint32_t>(x));
  DrawHouseRow(cr, 240, 3000, kQuay - 70, 2.0, 101);
  for (const Sight& s : kSights) {
    if (s.isLandmark) {
      DrawLandmark(cr, s.landmark, s.x, kQuay - 40, s.height);
    } else {
      DrawRathaus(cr, s.x, kQuay - 40, s.height);
    }
  }
  DrawHouseRow(cr, 200, 3040, kQuay, 1.6, 202);
  for (double x = 3000; x < kWidth + 40; x += 50) DrawTree(cr, x, kQuay, 120 + std::fmod(x, 25), static_cast<uint32_t>(x));
  cairo_rectangle(cr, 0, kQuay, kWidth, 22);  // the quay wall of the Velmkai
  SetSource(cr, Mix(Palette::Cream, Palette::Slate, 0.25));
  cairo_fill(cr);
  River(cr);
  Boat(cr, 820, 495, Palette::Terracotta);
  Boat(cr, 2400, 505, Palette::Ochre);
  NearBank(cr);
  for (const Sight& s : kSights) {
    double top = kQuay - 40 - s.height;
    NameTag(c, s.name, s.x, top);
  }
  c.SaveJpeg(ctx.outDir + "/images/panorama.jpg", 90);
}
