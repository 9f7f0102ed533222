// Detail pictures of the theatre, inns, jazz cellar, market hall, park and boat hire.
#include <cmath>

#include "city/Landmarks.h"
#include "city/PaintCityDetails.h"
#include "city/PaintCityScenery.h"
#include "kit/Gradient.h"

namespace Details {
namespace {
const Rgb kGlass = Mix(Palette::Slate, Palette::River, 0.35);

// Adds a rectangle path and fills it through FillOutlined, with the outline in the fill colour
// darkened by 0.45 and the given line width (2 unless stated).
void Box(cairo_t* cr, double x, double y, double w, double h, Rgb fill, double outline = 2) {
  cairo_rectangle(cr, x, y, w, h);
  FillOutlined(cr, fill, Darker(fill, 0.45), outline);
}

// A painted shop sign with centred bold lettering.
void Sign(cairo_t* cr, const std::string& text, double cx, double y, double size, Rgb bg, Rgb fg) {
  // The face and size are set before cairo_text_extents so the measured advance matches the text
  // drawn below; both stay set on cr after the call returns.
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  // The box is the text advance plus 0.6 of the font size on each side, and 1.7 sizes tall; for
  // size 16 that is 19.2 px of padding in total and a box 27.2 px high.
  double w = ext.x_advance + size * 1.2, h = size * 1.7;
  Box(cr, cx - w / 2, y, w, h, bg);
  SetSource(cr, fg);
  // The text starts half its advance left of cx, so it is centred on cx, and its baseline sits at
  // 70% of the box height.
  cairo_move_to(cr, cx - ext.x_advance / 2, y + h * 0.7);
  cairo_show_text(cr, text.c_str());
}

// Draws floor(w / 24) stripes, each a parallelogram 30 px deep that slants 4 px to the right,
// alternating c and White and starting with c; for the market stalls w = 118 gives 4 stripes of
// 29.5 px. A width under 24 gives no stripes, so the loop never divides by zero.
void Awning(cairo_t* cr, double x, double y, double w, Rgb c) {
  int n = static_cast<int>(w / 24);
  for (int i = 0; i < n; ++i) {
    double x0 = x + i * w / n, x1 = x + (i + 1) * w / n;
    PolygonPath(cr, {{x0, y}, {x1, y}, {x1 + 4, y + 30}, {x0 + 4, y + 30}});
    SetSource(cr, i % 2 ? Palette::White : c);
    cairo_fill(cr);
  }
}

// Each pane is centred in one of cols equal slices of w, and row r is moved down by r * rowStep
// (callers with one row pass 0). The pane is filled with kGlass and then framed again in frame at
// width 2. With x = 90, w = 350 and cols = 5, the centres fall at 125, 195 … 405.
void WindowGrid(cairo_t* cr, double x, double y, double w, int cols, int rows, double ww, double wh,
                double rowStep, Rgb frame) {
  for (int r = 0; r < rows; ++r)
    for (int k = 0; k < cols; ++k) {
      double cx = x + w * (k + 0.5) / cols;
      Box(cr, cx - ww / 2, y + r * rowStep, ww, wh, kGlass, 1.5);
      SetSource(cr, frame);
      cairo_set_line_width(cr, 2);
      cairo_rectangle(cr, cx - ww / 2, y + r * rowStep, ww, wh);
      cairo_stroke(cr);
    }
}

void Theater(Canvas& c) {
  cairo_t* cr = c.cr();
  // The backdrop and trees come first so the theatre front is painted over them.
  OutdoorBackdrop(cr, 21);
  DrawTree(cr, 40, kGround + 10, 170, 3);
  DrawTree(cr, 500, kGround + 10, 160, 4);
  Rgb wall = Mix(Palette::Cream, Palette::Ochre, 0.25), white = Lighter(Palette::Cream, 0.5);
  Box(cr, 90, 210, 360, kGround - 210, wall);
  cairo_move_to(cr, 70, 212);  // pediment
  cairo_line_to(cr, 270, 120);
  cairo_line_to(cr, 470, 212);
  cairo_close_path(cr);
  // The pediment triangle runs 20 px past the wall on each side, and the white band drawn next
  // covers its base.
  FillOutlined(cr, white, Darker(wall, 0.45), 2);
  EllipsePath(cr, 270, 178, 26, 18);  // a lyre medallion in the pediment
  SetSource(cr, Palette::Ochre);
  cairo_fill(cr);
  Box(cr, 70, 210, 400, 22, white);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 17);
  SetSource(cr, Palette::Slate);
  // The lettering starts at a fixed x and is not measured against the band.
  cairo_move_to(cr, 170, 227);
  cairo_show_text(cr, "STADTTHEATER");
  // The columns are spaced 63 px from x = 112, so the last one ends at 445, inside the wall's
  // right edge at 450. Each shaft stops 30 px above kGround, leaving 10 px for its base block and
  // 20 px for the steps.
  for (int i = 0; i < 6; ++i) {  // columns
    double x = 112 + i * 63;
    Box(cr, x, 232, 18, kGround - 262, white, 1.5);
    Box(cr, x - 4, kGround - 30, 26, 10, white, 1.5);
  }
  // The five doors start 10 px right of each column's right edge, so each sits in the gap between
  // two columns.
  for (int i = 0; i < 5; ++i) Box(cr, 140 + i * 63, 330, 34, 110, Darker(Palette::Terracotta, 0.45));
  // Each lower step is 10 px further down, 14 px further left and 28 px wider, so all three stay
  // centred on x = 270 and the bottom one ends at kGround.
  for (int s = 0; s < 3; ++s) Box(cr, 70 - s * 14, kGround - 20 + s * 10, 400 + s * 28, 10, white, 1);
  Box(cr, 20, 380, 46, 70, Palette::Terracotta);  // poster column
  // The poster column spans x 20 to 66, so a sign centred at 43 sits in its middle.
  Sign(cr, "Heute", 43, 392, 11, Palette::White, Palette::Slate);
  InfoCard(cr, "Stadttheater am Wall", "Schauspiel, Oper, Märchen",
           {{"Eröffnet", "1889"},
            {"Plätze", "640"},
            {"Ensemble", "Die Velmbühne"},
            {"Theaterkasse", "Werktags 11 bis 18 Uhr"}});
}

void GoldenerZapfen(Canvas& c) {
  cairo_t* cr = c.cr();
  OutdoorBackdrop(cr, 22);
  // The neighbouring houses are drawn first, and the left one starts off the canvas at x = -40, so
  // the inn overlaps both.
  DrawTownHouse(cr, -40, kGround, 120, 260, 7);
  DrawTownHouse(cr, 440, kGround, 110, 240, 8);
  Rgb wall = Lighter(Palette::Cream, 0.3), beam = Mix(Palette::Terracotta, Palette::Slate, 0.5);
  Box(cr, 90, 200, 350, kGround - 200, wall);
  PolygonPath(cr, {{78, 202}, {265, 70 + 30}, {452, 202}});
  SetSource(cr, Palette::Terracotta);
  // fill_preserve keeps the roof path so it can be stroked with the darker outline.
  cairo_fill_preserve(cr);
  SetSource(cr, Darker(Palette::Terracotta, 0.45));
  cairo_stroke(cr);
  // Every beam is collected into one path and stroked once at width 7.
  SetSource(cr, beam);  // half-timbering
  cairo_set_line_width(cr, 7);
  for (double y : {200.0, 300.0, 340.0}) {
    cairo_move_to(cr, 90, y);
    cairo_line_to(cr, 440, y);
  }
  // This places posts every 70 px from 90 to 440 inclusive, which is six posts and five bays.
  for (double x = 90; x <= 440; x += 70) {
    cairo_move_to(cr, x, 200);
    cairo_line_to(cr, x, 340);
  }
  // Each step draws a peak from the middle rail up to the top rail and back down, spanning two
  // bays.
  for (double x = 90; x < 440; x += 140) {
    cairo_move_to(cr, x, 300);
    cairo_line_to(cr, x + 70, 200);
    cairo_move_to(cr, x + 70, 200);
    cairo_line_to(cr, x + 140, 300);
  }
  cairo_stroke(cr);
  // This gives five upper windows of 34 × 52 in one row, and four larger ground-floor windows
  // below.
  WindowGrid(cr, 90, 222, 350, 5, 1, 34, 52, 0, Palette::White);
  WindowGrid(cr, 90, 360, 350, 4, 1, 40, 56, 0, Palette::White);
  Box(cr, 240, 380, 50, kGround - 380, Darker(Palette::Terracotta, 0.5));
  // The hanging sign: a golden cone on a wrought-iron arm.
  SetSource(cr, Palette::Slate);
  cairo_set_line_width(cr, 4);
  // The iron arm runs out from the facade's right edge at 440, and the golden cone hangs near its
  // end.
  cairo_move_to(cr, 440, 260);
  cairo_line_to(cr, 520, 260);
  cairo_stroke(cr);
  EllipsePath(cr, 505, 300, 18, 30);
  FillOutlined(cr, Palette::Ochre, Darker(Palette::Ochre, 0.45), 2);
  // The name sign is centred at x = 265, the x of the roof apex.
  Sign(cr, "Zum Goldenen Zapfen", 265, 150, 16, Palette::Pine, Palette::White);
  // The table tops lie below kGround, so they stand in the foreground in front of the facade.
  for (double tx : {110.0, 360.0}) {  // tables outside
    Box(cr, tx, kGround + 30, 70, 8, Mix(Palette::Terracotta, Palette::Slate, 0.4));
    Box(cr, tx + 30, kGround + 38, 10, 40, Mix(Palette::Terracotta, Palette::Slate, 0.4));
  }
  InfoCard(cr, "Gasthaus Zum Goldenen Zapfen", "Das älteste Gasthaus der Stadt",
           {{"Seit", "1468 am Markt"},
            {"Spezialität", "Velmforelle mit Kräuterbutter"},
            {"Dazu", "Zapfenbrot aus dem Holzofen"},
            {"Geöffnet", "Täglich 11 bis 23 Uhr, Montag Ruhetag"}});
}

void Ulrichsbraeu(Canvas& c) {
  cairo_t* cr = c.cr();
  OutdoorBackdrop(cr, 23);
  // The church is drawn first so the brewery's front covers its lower part.
  DrawLandmark(cr, Landmark::StUlrich, 446, kGround, 262);
  Box(cr, 40, 230, 330, kGround - 230, Mix(Palette::Cream, Palette::Ochre, 0.4));
  // The roof is a trapezoid 12 px wider than the wall on each side.
  PolygonPath(cr, {{28, 232}, {60, 170}, {350, 170}, {382, 232}});
  SetSource(cr, Darker(Palette::Terracotta, 0.1));
  cairo_fill(cr);
  WindowGrid(cr, 40, 300, 330, 5, 1, 36, 50, 0, Palette::White);
  Sign(cr, "Ulrichsbräu", 205, 240, 20, Palette::Slate, Palette::Ochre);
  Box(cr, 180, 380, 50, kGround - 380, Darker(Palette::Terracotta, 0.5));  // the door
  Box(cr, 250, 420, 40, 50, Mix(Palette::Terracotta, Palette::Ochre, 0.4));  // a barrel beside it
  // The two hoops are 2 px wider than the barrel on each side.
  for (double hy : {430.0, 458.0}) Box(cr, 248, hy, 44, 4, Palette::Slate, 1);
  // Beer garden under chestnut trees.
  DrawTree(cr, 60, kGround + 60, 230, 9);
  // The trees are drawn after the building so their crowns overlap it.
  DrawTree(cr, 520, kGround + 80, 190, 10);
  // The second bench row sits 55 px lower and 30 px further right. In row 0 the table starts at y
  // = kGround + 40 and x = 90, and its mugs stand at x 130, 200, 270 and 340.
  for (int row = 0; row < 2; ++row) {
    double y = kGround + 40 + row * 55, x = 90 + row * 30;
    Box(cr, x, y, 300, 10, Mix(Palette::Ochre, Palette::Terracotta, 0.3));
    Box(cr, x + 10, y + 18, 280, 6, Mix(Palette::Ochre, Palette::Terracotta, 0.5));
    // The mugs are 22 px tall and their bottoms rest on the table top.
    for (int m = 0; m < 4; ++m) Box(cr, x + 40 + m * 70, y - 22, 16, 22, Lighter(Palette::Ochre, 0.2), 1.5);
  }
  InfoCard(cr, "Ulrichsbräu", "Brauereigasthof am Ulrichsplatz",
           {{"Brautradition", "Seit 1651"},
            {"Biergarten", "400 Plätze unter Kastanien"},
            {"Tipp", "Ulrichs Dunkel mit Brezen und Obatzda"},
            {"Geöffnet", "Täglich ab 10 Uhr"}});
}

void Jazzkeller(Canvas& c) {
  cairo_t* cr = c.cr();
  Rgb night = Mix(Palette::Slate, Rgb{0.2, 0.15, 0.35}, 0.5);
  // An indoor scene, so the whole canvas is filled with the night colour instead of an outdoor
  // backdrop.
  FillRect(cr, 0, 0, kWidth, kHeight, night);
  Rgb brick = Mix(Palette::Terracotta, Palette::Slate, 0.45);
  // The arches are centred at x 90, 270 and 450. Each is one open path up a pillar, over a
  // semicircle of radius 100 whose top reaches y = 160, and down the other pillar, stroked 22 px
  // wide.
  for (int i = 0; i < 3; ++i) {  // vaulted arches
    double cx = 90 + i * 180;
    cairo_move_to(cr, cx - 100, kHeight);
    cairo_line_to(cr, cx - 100, 260);
    cairo_arc(cr, cx, 260, 100, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + 100, kHeight);
    cairo_set_line_width(cr, 22);
    SetSource(cr, brick);
    cairo_stroke(cr);
  }
  // Stage light and the band.
  cairo_rectangle(cr, 0, 80, 540, 520);
  // The gradient runs from a small circle at (270, 300) to a wide one at (270, 330). Its alpha
  // falls from 0.75 to 0, so the spotlight fades out inside the rectangle.
  RadialGradient(cr, 270, 300, 10, 270, 330, 220,
                 {{0, Rgb{0.45, 0.6, 0.95}, 0.75}, {1, Rgb{0.3, 0.4, 0.8}, 0.0}});
  cairo_fill(cr);
  // The stage: wooden planks with a lit front edge.
  FillRect(cr, 0, 470, kWidth, kHeight - 470, Mix(Palette::Terracotta, Palette::Slate, 0.55));
  SetSource(cr, Mix(Palette::Terracotta, Palette::Slate, 0.7));
  cairo_set_line_width(cr, 2);
  for (double y = 490; y < kHeight; y += 22) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, kWidth, y);
  }
  cairo_stroke(cr);
  // The ochre strip is drawn after the planks so it covers the top of the stage as a lit edge.
  FillRect(cr, 0, 466, kWidth, 6, Palette::Ochre);
  Rgb ink = Darker(Palette::Slate, 0.45);
  // Musicians as rounded silhouettes: head, shoulders and a long coat.
  auto player = [&](double x, double lean) {
    cairo_arc(cr, x + lean, 318, 17, 0, 2 * M_PI);
    cairo_move_to(cr, x - 26, 468);
    cairo_curve_to(cr, x - 30, 400, x - 28, 350, x + lean * 0.5, 342);
    cairo_curve_to(cr, x + 28, 350, x + 30, 400, x + 26, 468);
    cairo_close_path(cr);
    SetSource(cr, ink);
    cairo_fill(cr);
  };
  // Grand piano on the left.
  cairo_move_to(cr, 20, 420);
  cairo_curve_to(cr, 20, 380, 60, 372, 90, 380);
  cairo_curve_to(cr, 130, 390, 150, 400, 160, 420);
  cairo_close_path(cr);
  FillRect(cr, 20, 420, 140, 12, Darker(Palette::Slate, 0.3));
  cairo_rectangle(cr, 30, 432, 8, 36);
  cairo_rectangle(cr, 142, 432, 8, 36);
  cairo_fill(cr);
  // The white strip along the case is the keyboard.
  FillRect(cr, 40, 421, 110, 4, Palette::White);
  // The two players lean in opposite directions.
  player(230, -3);
  player(370, 4);
  EllipsePath(cr, 258, 420, 24, 44);  // double bass
  FillOutlined(cr, Palette::Ochre, Darker(Palette::Ochre, 0.5), 2);
  // The bass neck rises from the body to y = 300.
  FillRect(cr, 255, 300, 6, 82, Darker(Palette::Ochre, 0.4));
  cairo_move_to(cr, 380, 330);  // saxophone
  // The saxophone is a thick open curve, stroked and not filled.
  cairo_curve_to(cr, 398, 380, 402, 430, 378, 436);
  cairo_curve_to(cr, 366, 438, 360, 428, 362, 420);
  SetSource(cr, Palette::Ochre);
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  SetSource(cr, Palette::Slate);  // microphone stand
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, 460, 468);
  cairo_line_to(cr, 460, 330);
  cairo_stroke(cr);
  EllipsePath(cr, 460, 324, 6, 9);
  cairo_fill(cr);
  Sign(cr, "Blaue Stunde", 270, 190, 24, Mix(Palette::River, Palette::Slate, 0.3), Palette::White);
  SetSource(cr, Lighter(Palette::River, 0.5));
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 30);
  cairo_move_to(cr, 420, 300);
  // The two musical-note symbols are drawn with the bold font set just above, in the pale river
  // colour.
  cairo_show_text(cr, "\u266A");
  cairo_move_to(cr, 110, 270);
  cairo_show_text(cr, "\u266B");
  InfoCard(cr, "Jazzkeller Blaue Stunde", "Im alten Gewölbekeller",
           {{"Livejazz", "Donnerstag bis Samstag ab 20 Uhr, seit 1962"},
            {"Sonntag", "Offene Bühne für junge Musiker"},
            {"Eintritt", "8 Euro"},
            {"Mittwoch", "Swing-Tanzkurs"}});
}

void Markthalle(Canvas& c) {
  cairo_t* cr = c.cr();
  OutdoorBackdrop(cr, 24);
  DrawTownHouse(cr, -30, kGround, 90, 250, 11);
  // Brick hall with a great arched window of iron and glass.
  Rgb brick = Mix(Palette::Terracotta, Palette::Cream, 0.2), iron = Mix(Palette::Pine, Palette::Slate, 0.5);
  // The hall outline climbs the walls to y = 250 and spans a semicircle of radius 210 centred at x
  // = 270, so its top reaches y = 40.
  cairo_move_to(cr, 60, kGround);
  cairo_line_to(cr, 60, 250);
  cairo_arc(cr, 270, 250, 210, M_PI, 2 * M_PI);
  cairo_line_to(cr, 480, kGround);
  cairo_close_path(cr);
  FillOutlined(cr, brick, Darker(brick, 0.45), 2);
  // The glazed window is a smaller arch of radius 160 with the same centre line, ending at y =
  // 330.
  cairo_move_to(cr, 110, 330);
  cairo_line_to(cr, 110, 260);
  cairo_arc(cr, 270, 260, 160, M_PI, 2 * M_PI);
  cairo_line_to(cr, 430, 330);
  cairo_close_path(cr);
  SetSource(cr, Lighter(Palette::River, 0.45));
  cairo_fill(cr);
  SetSource(cr, iron);
  cairo_set_line_width(cr, 4);
  // Seven spokes leave the hub at angles of π + k·π/8, which is every 22.5° across the upper half.
  // For k = 4, a = 1.5π, and the spoke ends straight above the hub at (270, 100).
  for (int k = 1; k < 8; ++k) {
    double a = M_PI + k * M_PI / 8;
    cairo_move_to(cr, 270, 260);
    cairo_line_to(cr, 270 + 160 * std::cos(a), 260 + 160 * std::sin(a));
  }
  cairo_arc(cr, 270, 260, 160, M_PI, 2 * M_PI);
  cairo_move_to(cr, 110, 300);
  cairo_line_to(cr, 430, 300);
  cairo_stroke(cr);
  // A filled half-disc of radius 40 covers the hub where the spokes meet.
  cairo_arc(cr, 270, 260, 40, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  SetSource(cr, Palette::Ochre);
  cairo_fill(cr);
  Sign(cr, "MARKTHALLE 1902", 270, 120 + 230, 18, Palette::Slate, Palette::White);
  const Rgb awnings[] = {Palette::Terracotta, Palette::Pine, Palette::River, Palette::Ochre};
  // The four stalls start 128 px apart, at x 20, 148, 276 and 404. Each awning starts 4 px left of
  // its stall and is 8 px wider.
  for (int i = 0; i < 4; ++i) {
    double x = 20 + i * 128;
    Box(cr, x, 420, 110, 80, Mix(Palette::Terracotta, Palette::Slate, 0.45));
    Awning(cr, x - 4, 390, 118, awnings[i]);
    for (int k = 0; k < 6; ++k) {
      // Six produce balls are spaced 17 px apart, with every second one dropped 6 px. Their colour
      // is picked by stall index.
      cairo_arc(cr, x + 12 + k * 17, 428 + (k % 2) * 6, 8, 0, 2 * M_PI);
      SetSource(cr, i == 0 ? Palette::Terracotta : i == 1 ? Lighter(Palette::Pine, 0.2)
                                                    : i == 2 ? Lighter(Palette::Ochre, 0.5)
                                                             : Mix(Palette::Ochre, Palette::Terracotta, 0.4));
      cairo_fill(cr);
    }
  }
  InfoCard(cr, "Markthalle", "Eisen und Glas, 1902",
           {{"Stände", "48: Obst, Käse, Fisch und Blumen"},
            {"Geöffnet", "Montag bis Samstag 7 bis 14 Uhr"},
            {"Samstags", "Mittags spielt eine Blaskapelle"}});
}

void Stadtgarten(Canvas& c) {
  cairo_t* cr = c.cr();
  // The sky, hills and ground all meet at y = 330, and the hills rise from that line.
  PaintSky(cr, 0, 0, kWidth, 330, 26);
  PaintHills(cr, 0, 330, kWidth, 60, 26);
  PaintGround(cr, 0, 330, kWidth, kHeight - 330);
  // This gives six trees 100 px apart. Their bases alternate between 350 and 360, their heights
  // cycle 150, 170, 190, and their seeds run 40 to 45.
  for (int i = 0; i < 6; ++i) DrawTree(cr, 20 + i * 100, 350 + (i % 2) * 10, 150 + (i % 3) * 20, 40 + i);
  EllipsePath(cr, 230, 480, 200, 60);  // the Schwanenteich
  FillOutlined(cr, Mix(Palette::River, Palette::White, 0.3), Palette::River, 3);
  for (double sx : {170.0, 280.0}) {  // two swans
    EllipsePath(cr, sx, 490, 22, 10);
    SetSource(cr, Palette::White);
    cairo_fill(cr);
    // The neck is stroked in the white still set from the body fill, and the short terracotta
    // stroke after it is the beak.
    cairo_move_to(cr, sx + 14, 486);
    cairo_curve_to(cr, sx + 26, 470, sx + 12, 458, sx + 20, 452);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_move_to(cr, sx + 20, 452);
    cairo_line_to(cr, sx + 28, 455);
    SetSource(cr, Palette::Terracotta);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // The music pavilion.
  double px = 440, py = 420;
  Box(cr, px - 60, py - 10, 120, 14, Lighter(Palette::Cream, 0.3));
  // Five posts are placed 26 px apart on the platform, from px - 54 to px + 50.
  for (int k = 0; k < 5; ++k) Box(cr, px - 54 + k * 26, py - 90, 6, 80, Palette::White, 1);
  // The dome roof spans px ± 72 and peaks 150 px above py.
  cairo_move_to(cr, px - 72, py - 88);
  cairo_curve_to(cr, px - 40, py - 110, px - 10, py - 140, px, py - 150);
  cairo_curve_to(cr, px + 10, py - 140, px + 40, py - 110, px + 72, py - 88);
  cairo_close_path(cr);
  SetSource(cr, Mix(Palette::Pine, Rgb{0.25, 0.62, 0.55}, 0.5));
  cairo_fill(cr);
  // The roses run along the bottom edge, with every second one raised 8 px and darker.
  for (int k = 0; k < 7; ++k) {  // roses
    cairo_arc(cr, 30 + k * 70, 575 - (k % 2) * 8, 9, 0, 2 * M_PI);
    SetSource(cr, k % 2 ? Palette::Terracotta : Lighter(Palette::Terracotta, 0.4));
    cairo_fill(cr);
  }
  InfoCard(cr, "Stadtgarten", "Der große Park am Ostring",
           {{"Angelegt", "1834, 14 Hektar"},
            {"Schwanenteich", "Mit Schwänen und Enten"},
            {"Musikpavillon", "Sonntags um 11 Uhr Blasmusik"},
            {"Rosengarten", "Blüht von Juni bis September"}});
}

void Bootsverleih(Canvas& c) {
  cairo_t* cr = c.cr();
  // The waterline is shared by the sky, the town and the river.
  double water = 380;
  PaintSky(cr, 0, 0, kWidth, water, 27);
  DrawHouseRow(cr, -10, 540, water - 30, 1.3, 51);
  DrawLandmark(cr, Landmark::Annakirche, 330, water - 30, 150);
  // The embankment strip fills the 30 px between the houses' base and the water.
  FillRect(cr, 0, water - 30, kWidth, 30, Mix(Palette::Pine, Palette::Cream, 0.4));
  FillRect(cr, 0, water, kWidth, kHeight - water, Mix(Palette::River, Palette::White, 0.2));
  // The Kettensteg: two pylons with hanging chains and a deck.
  SetSource(cr, Palette::Slate);
  // Both pylons are added to one path and filled together.
  for (double x : {60.0, 480.0}) cairo_rectangle(cr, x - 6, 250, 12, 120);
  cairo_fill(cr);
  cairo_move_to(cr, 60, 254);
  // The chain hangs between the pylon tops and sags to about y = 311 in the middle.
  cairo_curve_to(cr, 200, 330, 340, 330, 480, 254);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_rectangle(cr, 0, 338, 540, 8);
  cairo_fill(cr);
  // The near bank with the hut, and the jetty running out from it.
  cairo_move_to(cr, 0, 470);
  cairo_line_to(cr, 210, 470);
  cairo_curve_to(cr, 250, 500, 250, 560, 230, kHeight);
  cairo_line_to(cr, 0, kHeight);
  cairo_close_path(cr);
  SetSource(cr, Mix(Palette::Pine, Palette::Ochre, 0.3));
  cairo_fill(cr);
  FillRect(cr, 0, 466, 214, 8, Mix(Palette::Cream, Palette::Slate, 0.3));
  Box(cr, 200, 470, 300, 12, Mix(Palette::Ochre, Palette::Terracotta, 0.4));
  // The piles stand under the jetty at x 240, 300, 360, 420 and 480.
  for (double px = 240; px < 500; px += 60) Box(cr, px, 482, 8, 30, Mix(Palette::Terracotta, Palette::Slate, 0.5), 1);
  Box(cr, 40, 380, 130, 90, Mix(Palette::Cream, Palette::River, 0.3));
  PolygonPath(cr, {{30, 382}, {105, 340}, {180, 382}});
  SetSource(cr, Palette::Terracotta);
  cairo_fill(cr);
  Box(cr, 90, 420, 30, 50, Darker(Palette::Terracotta, 0.5));
  Sign(cr, "Bootsverleih", 105, 388, 14, Palette::White, Palette::Slate);
  const Rgb hulls[] = {Palette::Terracotta, Palette::Ochre, Palette::White};
  // The boats sit at x 320, 410 and 500, with the middle one 35 px lower. A diagonal stroke across
  // each hull marks an oar.
  for (int i = 0; i < 3; ++i) {
    double bx = 320 + i * 90, by = 515 + (i % 2) * 35;
    PolygonPath(cr, {{bx - 45, by}, {bx + 45, by}, {bx + 32, by + 18}, {bx - 32, by + 18}});
    FillOutlined(cr, hulls[i], Palette::Slate, 2);
    cairo_move_to(cr, bx - 30, by - 10);
    cairo_line_to(cr, bx + 30, by + 8);
    cairo_stroke(cr);
  }
  InfoCard(cr, "Bootsverleih am Kettensteg", "Auf der Velm",
           {{"Boote", "Ruderboote und Tretboote"},
            {"Saison", "April bis Oktober, täglich 10 bis 20 Uhr"},
            {"Preis", "12 Euro pro Stunde"},
            {"Für Kinder", "Schwimmwesten kostenlos"}});
}
}  // namespace

// Returns a list built once on the first call and kept for the program's lifetime. Each of its
// seven entries pairs an output image name with the painter that draws it.
const std::vector<DetailEntry>& PlaceDetails() {
  static const std::vector<DetailEntry> entries = {
      {"bild_theater.png", Theater},       {"bild_zapfen.png", GoldenerZapfen},
      {"bild_ulrichsbraeu.png", Ulrichsbraeu}, {"bild_jazzkeller.png", Jazzkeller},
      {"bild_markthalle.png", Markthalle}, {"bild_stadtgarten.png", Stadtgarten},
      {"bild_bootsverleih.png", Bootsverleih}};
  return entries;
}
}  // namespace Details
