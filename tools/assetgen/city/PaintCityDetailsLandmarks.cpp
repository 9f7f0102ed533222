// Detail pictures of the five landmarks, the town hall and the stone bridge.
#include <cmath>

#include "city/Landmarks.h"
#include "city/PaintCityDetails.h"
#include "city/PaintCityScenery.h"

namespace Details {
namespace {
// The landmark large in its street: neighbouring houses, trees and its shadow.
void LandmarkScene(Canvas& c, Landmark which, double height, uint32_t seed) {
  cairo_t* cr = c.cr();
  OutdoorBackdrop(cr, seed);
  // A drawing wider than 470 px has its height scaled by the same ratio, so it keeps its
  // proportions. For example, a width of 520 at height 380 becomes 470 at about 343.5.
  double w = LandmarkWidth(which, height);
  if (w > 470) {
    height *= 470 / w;
    w = 470;
  }
  // The house rows run from the left edge to 10 px inside the landmark, and from 10 px inside its
  // right side to 540. They are drawn first so that the landmark overlaps them.
  DrawHouseRow(cr, -20, kSceneCx - w / 2 + 10, kGround - 6, 2.3, seed + 1);
  DrawHouseRow(cr, kSceneCx + w / 2 - 10, 540, kGround - 6, 2.3, seed + 2);
  DrawGroundShadow(cr, kSceneCx, kGround + 6, w * 0.6);
  // The ground line is set 4 px below kGround, and the shadow, 0.6 of the width, sits 2 px below
  // that.
  DrawLandmark(cr, which, kSceneCx, kGround + 4, height);
  // The trees come after the landmark, so they stand in front of it.
  DrawTree(cr, 40, kGround + 40, 120, seed + 3);
  DrawTree(cr, 505, kGround + 46, 110, seed + 4);
}

void Annakirche(Canvas& c) {
  LandmarkScene(c, Landmark::Annakirche, 380, 11);
  InfoCard(c.cr(), "Annakirche", "Fischerviertel, Annastraße",
           {{"Erbaut", "1321 bis 1368 von der Fischerzunft"},
            {"Turm", "78 Meter, mit der Glocke »Große Anna« von 1497"},
            {"Sehenswert", "Das Fischerfenster über dem Altar"},
            {"Führungen", "Sonntags um 14 Uhr"}});
}

void Dom(Canvas& c) {
  LandmarkScene(c, Landmark::Dom, 370, 12);
  InfoCard(c.cr(), "Dom Unserer Lieben Frau", "Domplatz",
           {{"Geweiht", "1243 (Grundstein 1187)"},
            {"Kuppel", "64 Meter, 1611 von Lorenz Quirin"},
            {"Westtürme", "»Hans« und »Grete«"},
            {"Krypta", "Grab der Stadtgründerin Adelheid von Rozen"},
            {"Geöffnet", "Täglich 8 bis 19 Uhr"}});
}

void StUlrich(Canvas& c) {
  LandmarkScene(c, Landmark::StUlrich, 390, 13);
  InfoCard(c.cr(), "St. Ulrich", "Barockkirche am Ulrichsplatz",
           {{"Erbaut", "1712 bis 1731 von Kaspar Wendlinger"},
            {"Zwiebelturm", "54 Meter"},
            {"Orgel", "3.100 Pfeifen"},
            {"Deckenfresko", "Theresia Aumiller"},
            {"Orgelkonzert", "Samstags um 18 Uhr, Eintritt frei"}});
}

void Zeughaus(Canvas& c) {
  LandmarkScene(c, Landmark::Zeughaus, 330, 14);
  InfoCard(c.cr(), "Zeughaus", "Zeughausplatz",
           {{"Erbaut", "1587 bis 1592 als Waffenlager"},
            {"Baumeister", "Stadtbaumeister Veit Gassner"},
            {"Giebelfigur", "»Wächterin Rozia« aus Bronze"},
            {"Heute", "Stadtbibliothek und Volkshochschule"}});
}

void Maximilianmuseum(Canvas& c) {
  LandmarkScene(c, Landmark::Maximilianmuseum, 330, 15);
  InfoCard(c.cr(), "Maximilianmuseum", "Museum der Stadtgeschichte",
           {{"Erbaut", "1604 für Tuchhändler Maximilian Orrin"},
            {"Museum", "Seit 1925"},
            {"Glanzstück", "Der Velmschatz: 212 Silbermünzen, gefunden 1962"},
            {"Geöffnet", "Di bis So 10 bis 17 Uhr"},
            {"Eintritt", "6 Euro"}});
}

void MarketStall(cairo_t* cr, double x, double w, Rgb awning) {
  // The counter is drawn first, below the ground line. The awning strips drawn next hang over its
  // upper edge.
  FillRect(cr, x, kGround + 30, w, 40, Mix(Palette::Terracotta, Palette::Slate, 0.5));
  for (int i = 0; i < 6; ++i) {
    // Six strips alternate between white and the awning colour. Each strip ends in a half circle
    // of radius w / 12, which is half a strip wide, drawn from 0 to π so that it hangs downward.
    cairo_move_to(cr, x + i * w / 6, kGround - 14);
    cairo_line_to(cr, x + (i + 1) * w / 6, kGround - 14);
    cairo_line_to(cr, x + (i + 1) * w / 6, kGround + 4);
    cairo_arc(cr, x + (i + 0.5) * w / 6, kGround + 4, w / 12, 0, M_PI);
    cairo_close_path(cr);
    SetSource(cr, i % 2 ? Palette::White : awning);
    cairo_fill(cr);
  }
  for (int i = 0; i < 8; ++i) {
    // Eight goods are spread over w - 20 in seven equal gaps, and their colours cycle terracotta,
    // ochre, pine.
    cairo_arc(cr, x + 10 + i * (w - 20) / 7, kGround + 26, 6, 0, 2 * M_PI);
    SetSource(cr, i % 3 == 0 ? Palette::Terracotta : (i % 3 == 1 ? Palette::Ochre : Palette::Pine));
    cairo_fill(cr);
  }
}

void Rathaus(Canvas& c) {
  cairo_t* cr = c.cr();
  OutdoorBackdrop(cr, 16);
  DrawHouseRow(cr, -20, 60, kGround - 10, 2.2, 31);
  DrawHouseRow(cr, 470, 540, kGround - 10, 2.2, 32);
  DrawGroundShadow(cr, kSceneCx, kGround - 2, 230);
  DrawRathaus(cr, kSceneCx - 10, kGround - 4, 330);
  // The Zapfenbrunnen in front.
  // Close up the column is outlined and the cone shows its scale rows.
  constexpr FountainShape kCloseFountain{70, 18, 14, 90, 13, 20, 18, 2, 2, 0.15, true, 0.45};
  double fx = 120, fy = kGround + 80;
  DrawFountain(cr, fx, fy, kCloseFountain);
  SetSource(cr, Darker(Palette::Ochre, 0.3));
  // Five strokes, 7 px apart and each dropping 4 px from left to right, cross the fountain around
  // fy - 108. They are stroked in one call.
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, fx - 11, fy - 108 + i * 7 - 2);
    cairo_line_to(cr, fx + 11, fy - 108 + i * 7 + 2);
  }
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  MarketStall(cr, 330, 170, Palette::Terracotta);
  InfoCard(cr, "Rathaus am Marktplatz", "mit dem Zapfenbrunnen",
           {{"Erbaut", "1498"},
            {"Stadtgeschichte", "Gegründet 1142, Stadtrecht 1214"},
            {"Glockenspiel", "Um 12 und um 18 Uhr: das Zapfenlied"},
            {"Goldener Saal", "Mo bis Fr, 9 bis 16 Uhr"}});
}

void Bruecke(Canvas& c) {
  cairo_t* cr = c.cr();
  // The bridge scene uses its own horizon at the water level, not kGround.
  double water = 420;
  PaintSky(cr, 0, 0, kWidth, water, 17);
  DrawHouseRow(cr, -10, 540, water - 60, 1.6, 41);
  // The bases of the Dom (350) and the Annakirche (354) sit just above the quay wall's top at 356.
  // The wall is drawn after them and covers anything lower.
  DrawLandmark(cr, Landmark::Dom, 150, water - 70, 150);
  DrawLandmark(cr, Landmark::Annakirche, 400, water - 66, 170);
  cairo_rectangle(cr, 0, water - 64, kWidth, 64);  // the quay wall
  SetSource(cr, Mix(Palette::Cream, Palette::Slate, 0.25));
  cairo_fill(cr);
  FillRect(cr, 0, water, kWidth, kHeight - water, Mix(Palette::River, Palette::White, 0.15));
  SetSource(cr, Rgb{1, 1, 1}, 0.35);
  for (int i = 0; i < 22; ++i) {
    // These spread the ripples without randomness. For i = 6: x = 822 % 780 = 42, y = 460 + 318 %
    // 140 = 498, width 30 + 2 * 10 = 50.
    double x = (i * 137) % 780, y = water + 40 + (i * 53) % 140;
    cairo_rectangle(cr, x, y, 30 + (i % 4) * 10, 2);
  }
  cairo_fill(cr);
  // Seven stone arches.
  Rgb stone = Mix(Palette::Ochre, Palette::Cream, 0.35);
  // archW is about 77.1 px. Each opening's radius, archW / 2 - 7 ≈ 31.6, leaves 14 px piers
  // between the openings. The parapet band spans deck - 26 to deck, and the bridge body reaches
  // down to water + 60.
  double deck = water - 40, archW = 540.0 / 7;
  FillRect(cr, -10, deck - 26, 560, 26, Darker(stone, 0.1));
  FillRect(cr, -10, deck, 570, water + 60 - deck, stone);
  for (int i = 0; i < 7; ++i) {  // the openings, dark where the arch shades the water
    double cx = i * archW + archW / 2, r = archW / 2 - 7;
    cairo_move_to(cr, cx - r, water + 60);
    cairo_line_to(cr, cx - r, water + 22);
    cairo_arc(cr, cx, water + 22, r, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + r, water + 60);
    cairo_close_path(cr);
    FillOutlined(cr, Mix(Palette::River, Palette::Slate, 0.35), Darker(stone, 0.35), 2);
  }
  SetSource(cr, Darker(stone, 0.35));
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, -10, deck - 26);
  cairo_line_to(cr, 560, deck - 26);
  cairo_stroke(cr);
  // The Brückenmännchen with its fish on the parapet.
  double mx = 270, my = deck - 26;
  Rgb figure = Mix(Palette::Slate, Palette::Cream, 0.45);
  cairo_rectangle(cr, mx - 14, my - 36, 28, 36);
  cairo_arc(cr, mx, my - 46, 11, 0, 2 * M_PI);
  SetSource(cr, figure);
  cairo_fill(cr);
  EllipsePath(cr, mx + 4, my - 22, 18, 7);
  SetSource(cr, Mix(Palette::River, Palette::Slate, 0.4));
  cairo_fill(cr);
  InfoCard(cr, "Steinerne Brücke", "Die älteste Brücke über die Velm",
           {{"Erbaut", "1390"},
            {"Länge", "148 Meter auf sieben Bögen"},
            {"Brückenmännchen", "Hält einen Fisch im Arm. Wer es streichelt, kehrt zurück."}});
}
}  // namespace

const std::vector<DetailEntry>& LandmarkDetails() {
  // This is built once, on the first call, and returned by reference. The five landmark names
  // match LandmarkDetailFile, and every name must equal the picture name that map.xml gives a
  // point.
  static const std::vector<DetailEntry> entries = {
      {"bild_annakirche.png", Annakirche}, {"bild_dom.png", Dom},
      {"bild_ulrich.png", StUlrich},       {"bild_zeughaus.png", Zeughaus},
      {"bild_maximilianmuseum.png", Maximilianmuseum},
      {"bild_rathaus.png", Rathaus},       {"bild_bruecke.png", Bruecke}};
  return entries;
}
}  // namespace Details
