/*
 * Draws the memory game's side panel, result panel and keyboard frame directly to the screen. Four
 * text lines share the art's loaded font and are each set up the same way, and the fourth is
 * recoloured for the new-best line. Each panel is a half-transparent black box with its texts in
 * fixed line slots at fixed offsets from its corner.
 */
#include "games/memory/MemoryPanels.h"

#include "appdata/Layout.h"
#include "framework/Pixels.h"
#include "games/NewBest.h"
#include "games/memory/MemoryRank.h"

namespace {
constexpr uint8_t kPanelAlpha = 192;
const TovColor kBlack{0, 0, 0};

// The keyboard's frame: an ochre band between two slate lines in the 10 pixel
// gap around a card, so it never covers a picture.
const TovColor kOchre{0xE0, 0xA4, 0x58}, kSlate{0x2E, 0x34, 0x40};
// kFrameOuter is how far the frame starts outside the card, and kFrameBand is the ochre width
// between the two slate lines.
constexpr int32_t kFrameOuter = 8, kFrameBand = 4;

void Outline(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TovColor color) {
  DrawScreenLine(x1, y1, x2, y1, color);
  DrawScreenLine(x1, y2, x2, y2, color);
  DrawScreenLine(x1, y1, x1, y2, color);
  DrawScreenLine(x2, y1, x2, y2, color);
}

// 7 gives "07"; 100 stays "100".
std::string TwoDigits(int32_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

void DrawLine(TovTrueTypeFont& font, int32_t x, int32_t y, const std::string& text) {
  font.DrawText(MakeVector2i(x, y), text, TovAlign::None, TovAlign::None);
}
}  // namespace

TMemoryPanels::TMemoryPanels(const TMemoryArt& art) {
  for (TovTrueTypeFont& line : Lines) {
    line.ShareFont(art.Font);
    SetUpMemoryFont(line);
  }
  // This comes after SetUpMemoryFont, which set the line white, so the new-best colour is the one
  // that stays.
  Lines[3].SetColor(kNewBestColor);
}

std::string TMemoryPanels::ClockText(int32_t minutes, int32_t seconds) {
  return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

void TMemoryPanels::DrawHud(int32_t width, const std::string& time, int32_t points, int32_t pairsLeft) {
  const int32_t w = width;
  DrawScreenBox(w - 180, 100, w - 20, 300, kBlack, kPanelAlpha);
  DrawLine(Lines[0], w - 175, 105, "Zeit: " + time);
  DrawLine(Lines[1], w - 175, 125, "Punkte: " + std::to_string(points));
  DrawLine(Lines[2], w - 175, 145, "Verbl. Paare: " + std::to_string(pairsLeft));
}

void TMemoryPanels::DrawCardFrame(const TovVector2i& card) {
  // For a card at (100, 100) the outer slate ring spans 92 to 187. Ochre rings follow at offsets 1
  // to 4 and the inner slate ring at 5, leaving two clear pixels before the card.
  const int32_t x1 = card.x - kFrameOuter, y1 = card.y - kFrameOuter;
  const int32_t x2 = card.x + kCardSize - 1 + kFrameOuter, y2 = card.y + kCardSize - 1 + kFrameOuter;
  Outline(x1, y1, x2, y2, kSlate);
  for (int32_t i = 1; i <= kFrameBand; ++i) Outline(x1 + i, y1 + i, x2 - i, y2 - i, kOchre);
  Outline(x1 + kFrameBand + 1, y1 + kFrameBand + 1, x2 - kFrameBand - 1, y2 - kFrameBand - 1, kSlate);
}

void TMemoryPanels::DrawResult(int32_t width, int32_t height, int32_t minutes, int32_t seconds, bool newBest) {
  const int32_t left = (width - kResultPanelWidth) / 2, top = (height - kResultPanelHeight) / 2;
  // The right and bottom edges are computed from the sums, so the box keeps the panel's size up to
  // rounding and stays centred.
  DrawScreenBox(left, top, (width + kResultPanelWidth) / 2, (height + kResultPanelHeight) / 2, kBlack, kPanelAlpha);
  DrawLine(Lines[0], left + 5, top + 5, "Glueckwunsch. Sie haben das Memory gemeistert.");
  DrawLine(Lines[1], left + 5, top + 30, "Probieren Sie es doch noch einmal.");
  DrawLine(Lines[2], left + 5, top + 55, MemoryRankLine(minutes));
  // The new-best line goes in slot 3, whose colour differs from the other lines.
  if (newBest) DrawLine(Lines[3], left + 5, top + 80, std::string(kNewBestLine) + " Zeit: " + ClockText(minutes, seconds));
}
