/*
 * Supplies the shared parts of the full-screen detail pictures and the painter that writes them
 * all. OutdoorBackdrop lays sky, hills, ground, paving and cobble lines. InfoCard first measures
 * its wrapped text, then draws a shadowed rounded card with a coloured title band and label/value
 * rows; Font, Wrap and DrawLines serve it, and the same font must be set when measuring and when
 * drawing. The registered painter reads the map points, finds each point's picture in the two
 * detail lists, paints it and saves it as a PNG.
 */
#include "city/PaintCityDetails.h"

#include <sstream>
#include <stdexcept>

#include "kit/AssetRegistry.h"
#include "city/PaintCityScenery.h"
#include "city/PaintMapCity.h"

namespace Details {
namespace {
// With kPad on both sides, text wraps at kCardW - 2 * kPad = 220 px.
constexpr double kCardX = 532, kCardY = 100, kCardW = 248, kCardMaxH = 470, kPad = 14;

void Font(cairo_t* cr, double size, bool bold) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

// Breaks a text into lines no wider than `width` with the current font.
std::vector<std::string> Wrap(cairo_t* cr, const std::string& text, double width) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word, line;
  // Splitting on whitespace collapses runs of spaces and newlines into single spaces.
  while (words >> word) {
    std::string trial = line.empty() ? word : line + " " + word;
    cairo_text_extents_t ext;
    cairo_text_extents(cr, trial.c_str(), &ext);
    // A line breaks only when it already holds a word, so a single word wider than `width` still
    // gets a line of its own and is never dropped.
    if (ext.x_advance > width && !line.empty()) {
      lines.push_back(line);
      line = word;
    } else {
      line = trial;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Returns the baseline below the last line (y + step per line), or y unchanged for no lines, so
// callers can continue underneath.
double DrawLines(cairo_t* cr, const std::vector<std::string>& lines, double x, double y, double step) {
  for (const std::string& l : lines) {
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, l.c_str());
    y += step;
  }
  return y;
}
}  // namespace

void OutdoorBackdrop(cairo_t* cr, uint32_t seed) {
  PaintSky(cr, 0, 0, kWidth, kGround, seed);
  PaintHills(cr, 0, kGround - 60, kWidth, 70, seed);
  PaintGround(cr, 0, kGround - 60, kWidth, kHeight - kGround + 60);
  Rgb paving = Mix(Palette::Cream, Palette::Slate, 0.12);
  FillRect(cr, 0, kGround, kWidth, kHeight - kGround, paving);
  SetSource(cr, Darker(paving, 0.08));
  cairo_set_line_width(cr, 1);
  // Both y and k are doubles, and the gap grows by 2 on each row: 478, 486, 496, 508 and so on.
  for (double y = kGround + 8, k = 0; y < kHeight; y += 8 + k * 2, k += 1) {  // cobbles recede
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, kWidth, y);
  }
  cairo_stroke(cr);
}

void InfoCard(cairo_t* cr, const std::string& title, const std::string& subtitle, const Facts& facts) {
  // Clears any leftover path so the shadow shape starts on its own.
  cairo_new_path(cr);
  auto rounded = [cr](double x, double y, double w, double h, double r) { RoundedRectPath(cr, x, y, w, h, r); };
  // Measure first so that the card is just as tall as its content.
  Font(cr, 21, true);
  std::vector<std::string> titleLines = Wrap(cr, title, kCardW - 2 * kPad);
  Font(cr, 15, false);
  std::vector<std::string> subLines = Wrap(cr, subtitle, kCardW - 2 * kPad);
  // The steps here must match the drawing below. One title line and one subtitle line give a band
  // of 68.
  double bandH = 22 + 26 * titleLines.size() + 20 * subLines.size();
  double kCardH = bandH + 16;
  Font(cr, 16, false);
  // Each fact adds 31 plus 20 per value line. This matches the drawing: the label sits at y, the
  // value lines start at y + 21 with a step of 20, and then 10 more.
  for (const auto& fact : facts) kCardH += 31 + 20 * Wrap(cr, fact.second, kCardW - 2 * kPad).size();
  if (kCardH > kCardMaxH) throw std::runtime_error("fact card overflows: " + title);
  rounded(kCardX + 4, kCardY + 5, kCardW, kCardH, 14);
  SetSource(cr, Rgb{0, 0, 0}, 0.22);
  cairo_fill(cr);
  rounded(kCardX, kCardY, kCardW, kCardH, 14);
  SetSource(cr, Palette::Cream, 0.96);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  // The clip keeps the square band inside the rounded corners. The save/restore removes the clip
  // again, and the path is rebuilt at the next rounded call because FillRect consumes it.
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  FillRect(cr, kCardX, kCardY, kCardW, bandH, Palette::Terracotta);
  cairo_restore(cr);
  rounded(kCardX, kCardY, kCardW, kCardH, 14);
  SetSource(cr, Palette::Slate);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  SetSource(cr, Palette::White);
  Font(cr, 21, true);
  double y = DrawLines(cr, titleLines, kCardX + kPad, kCardY + 30, 26);
  Font(cr, 15, false);
  SetSource(cr, Lighter(Palette::Ochre, 0.6));
  DrawLines(cr, subLines, kCardX + kPad, y - 2, 20);
  y = kCardY + bandH + 26;
  for (const auto& [label, value] : facts) {
    Font(cr, 15, true);
    SetSource(cr, Darker(Palette::Terracotta, 0.2));
    cairo_move_to(cr, kCardX + kPad, y);
    cairo_show_text(cr, label.c_str());
    Font(cr, 16, false);
    SetSource(cr, Palette::Slate);
    y = DrawLines(cr, Wrap(cr, value, kCardW - 2 * kPad), kCardX + kPad, y + 21, 20) + 10;
  }
}
}  // namespace Details

// Every detail picture named in map.xml must have a painter: a missing one would
// leave an empty screen in the game, so the generator stops instead.
REGISTER_PAINTER(CityDetails) {
  std::vector<MapPoint> points = ReadMapPoints(ctx.dataDir);
  for (const MapPoint& p : points) {
    if (p.picture.empty()) continue;
    const Details::DetailEntry* entry = nullptr;
    // The search does not stop at a match, so if a file name appears twice, the last entry wins.
    for (const auto* list : {&Details::LandmarkDetails(), &Details::PlaceDetails()})
      for (const Details::DetailEntry& e : *list)
        if (p.picture == e.file) entry = &e;
    // Missing painters throw here, which stops the generator.
    if (!entry) throw std::runtime_error("no painter for detail picture " + p.picture);
    Canvas c(Details::kWidth, Details::kHeight);
    entry->paint(c);
    c.SavePng(ctx.outDir + "/data/" + p.picture);
  }
}
