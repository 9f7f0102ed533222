/*
 * Draws the search field that takes the filter strip's place over the map, with a list of matching
 * points hanging below it. Each frame, EditText gathers typed characters, Backspace and Enter.
 * Only when the text changes does Refresh run the finder and cache what the rows and status show.
 * Choosing a point, by Enter or by a click on a row, brings it towards the map area's centre,
 * marks it as HighlightedPoint, starts the highlight clock and closes the field. DrawHighlight
 * blinks rings around that point, and Tick ends the highlight once the clock reaches
 * HighlightTime. ListArea tells the city which screen part the list covers.
 */
#include "app/MapSearch.h"

#include <cmath>

#include "app/ShadeBox.h"
#include "appdata/Resources.h"
#include "appdata/Settings.h"
#include "appdata/Texts.h"
#include "framework/Pixels.h"
#include "framework/TAppContainer.h"
#include "framework/TovColorHelper.h"
#include "framework/TovKeys.h"
#include "framework/TovSurface.h"
#include "map/Map.h"

namespace {
// The field takes the filter strip's place: the same shaded panel from (148, 4)
// to (Width - 160, 68); the list hangs below it, one row per point.
constexpr int32_t kPanelLeft = 148, kPanelTop = 4, kPanelBottom = 68, kPanelRightGap = 160;
constexpr int32_t kTextLeft = 158, kPromptY = 9;
constexpr int32_t kFieldTop = 27, kFieldBottom = 60, kFieldInset = 7;
constexpr int32_t kListTop = 72, kRowTop = 76, kRowHeight = 38, kRowInset = 4, kRowGap = 4;
// The marker centre lies at x 172 (148 + 4 + 20) and the titles start at x 194 (148 + 4 + 42).
constexpr int32_t kMarkerCentreX = kPanelLeft + kRowInset + 20, kRowTitleX = kPanelLeft + kRowInset + 42;
// The palette: cream paper for the field, slate for its text and outlines, river
// blue behind the row under the pointer.
const TovColor kCream{0xF6, 0xEF, 0xD9}, kSlate{0x2E, 0x34, 0x40}, kBlue{0x4F, 0x86, 0xC6};
const TovColor kOchre{0xE0, 0xA4, 0x58};
constexpr int32_t kBlinkTime = 250;  // milliseconds the ring is shown, then hidden
constexpr uint8_t kOpaque = 255, kRowAlpha = 235, kHoverAlpha = 240;

// For a window 800 pixels wide, the panel's right edge is at x 640.
int32_t PanelRight() { return Settings.Width - kPanelRightGap; }

void SetUpFont(TovTrueTypeFont& font, int size, TovColor color) {
  font.LoadFont(DefaultFontFile(), size);
  font.SetRenderQuality(TovRenderQuality::Blended);
  font.SetEncoding(TovTextEncoding::Latin1);
  font.SetStyle(TovFontStyle::Bold);
  font.SetColor(color);
}

void Outline(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TovColor color) {
  DrawScreenLine(x1, y1, x2, y1, color);
  DrawScreenLine(x1, y2, x2, y2, color);
  DrawScreenLine(x1, y1, x1, y2, color);
  DrawScreenLine(x2, y1, x2, y2, color);
}

// The right and bottom edges are excluded, so a rect at x 10 with width 5 holds x 10 to 14.
bool Inside(const TovRect& r, const TovVector2i& p) {
  return p.x >= r.x && p.x < r.x + r.w && p.y >= r.y && p.y < r.y + r.h;
}

// An octagon of one-pixel lines around (cx, cy): the ring that marks a chosen
// point, round enough at marker size.
void Ring(int32_t cx, int32_t cy, double radius, TovColor color) {
  // The eight vertices start at an eighth turn, so the octagon has flat top, bottom and side
  // edges. At radius 10, the first vertex is at offset (9, 4) after rounding.
  constexpr double kStep = 3.14159265358979 / 4, kTurn = kStep / 2;
  for (int k = 0; k < 8; ++k) {
    const double a = kTurn + k * kStep, b = a + kStep;
    DrawScreenLine(cx + static_cast<int32_t>(std::lround(radius * std::cos(a))),
                   cy + static_cast<int32_t>(std::lround(radius * std::sin(a))),
                   cx + static_cast<int32_t>(std::lround(radius * std::cos(b))),
                   cy + static_cast<int32_t>(std::lround(radius * std::sin(b))), color);
  }
}

// Keys act on release, once per press.
bool Released(int key) { return Display()->KeyReleased[key]; }

// Centre of the map area of the window: below the header, whatever the size.
TovVector2i MapAreaCentre() {
  // The point lies halfway between the header's bottom edge (kMapTop) and the window's bottom
  // edge.
  return MakeVector2i(Settings.Width / 2, (kMapTop + Settings.Height) / 2);
}
}  // namespace

void TMapSearch::Load() {
  SetUpFont(PromptFont, 10, ColorHelper->White());
  SetUpFont(StatusFont, 10, kOchre);
  SetUpFont(FieldFont, 14, kSlate);
  for (TovTrueTypeFont& font : RowFonts) SetUpFont(font, 11, ColorHelper->White());
}

void TMapSearch::SetTexts() {
  Prompt = Tr(Texts::SearchPrompt);
  Hint = Tr(Texts::SearchHint);
  FoundHint = Tr(Texts::SearchFound);
  NothingFound = Tr(Texts::NothingFound);
  // The prompt's width is measured once per language, so the status text can sit 10 pixels after
  // it.
  PromptWidth = PromptFont.MeasureWidth(Prompt);
}

void TMapSearch::Show() {
  Open = true;
  Text.clear();
  Found = TFoundPlaces();
  // Status points at one of the texts kept here, so a later SetTexts changes what it shows without
  // reassigning the pointer.
  Status = &Hint;
  TextWidth = 0;
}

void TMapSearch::Close() {
  Open = false;
  // Close keeps the typed text, while Show clears it. Emptying Found makes ListArea report nothing
  // covered.
  Found = TFoundPlaces();
}

void TMapSearch::Handle(TMap& map) {
  EditText(map);
  if (!Open) return;  // Enter chose a point
  const int32_t chosen = RowUnderPointer();
  // A click is handled before drawing, so a field that the click closed draws nothing in this
  // frame.
  if (chosen >= 0 && Display()->MouseReleased[TovMouseButton::Left]) {
    // Found.Index maps a row number to the point's index in map.MapPoints.
    Choose(map, Found.Index[static_cast<size_t>(chosen)]);
    return;
  }
  DrawShadeBox(kPanelLeft, kPanelTop, PanelRight(), kPanelBottom);
  DrawField();
  DrawList();
}

void TMapSearch::Tick(TMap& map) {
  // This runs even while the field is closed. The highlight lasts until the clock started by
  // Choose reaches HighlightTime.
  if (map.HighlightedPoint < 0 || HighlightClock.GetTicks() < HighlightTime) return;
  // An index past the point list still clears the highlight; only the marker reset is skipped.
  if (map.HighlightedPoint < static_cast<int32_t>(map.MapPoints.size())) {
    TMapPoint& point = *map.MapPoints[static_cast<size_t>(map.HighlightedPoint)];
    point.Marker.SetClipRect(point.Info.NormalRect);
  }
  map.HighlightedPoint = -1;
  HighlightClock.Stop();
}

// The ring blinks in quarter seconds; it is left out where it would reach into
// the header.
void TMapSearch::DrawHighlight(const TMap& map) {
  if (map.HighlightedPoint < 0 || map.HighlightedPoint >= static_cast<int32_t>(map.MapPoints.size())) return;
  // The ring shows at ticks 0 to 249, hides at 250 to 499, and shows again from 500.
  if ((HighlightClock.GetTicks() / kBlinkTime) % 2 != 0) return;
  const TMapPoint& point = *map.MapPoints[static_cast<size_t>(map.HighlightedPoint)];
  const TovVector2i at = point.Marker.Position;
  // For a marker 24 pixels wide, reach is 25. The rings are drawn at radii 24 down to 20: slate on
  // the outside and inside, with three ochre rings between.
  const int32_t reach = point.Info.NormalRect.w / 2 + 13;
  if (!point.Marker.Visible || at.y - reach < kMapTop) return;
  Ring(at.x, at.y, reach - 1, kSlate);
  Ring(at.x, at.y, reach - 2, kOchre);
  Ring(at.x, at.y, reach - 3, kOchre);
  Ring(at.x, at.y, reach - 4, kOchre);
  Ring(at.x, at.y, reach - 5, kSlate);
}

void TMapSearch::Choose(TMap& map, int32_t point) {
  // The point index is passed by value, so Close clearing Found afterwards does no harm. The clock
  // starts here, so Tick counts the highlight time from this choice.
  TPlaceFinder::Bring(map, point, MapAreaCentre());
  map.HighlightedPoint = point;
  HighlightClock.Start();
  Close();
}

// Characters first, then Backspace, then Enter: a frame that gathered all of
// them acts in the order they were most likely typed.
void TMapSearch::EditText(TMap& map) {
  const TovSurface* display = Display();
  bool changed = false;
  // Characters beyond TextLimit are dropped, including any extra characters typed in the same
  // frame.
  for (int32_t i = 0; i < display->TypedCount && Text.size() < TextLimit; ++i) {
    Text += display->Typed[i];
    changed = true;
  }
  if (Released(TovKey::Backspace) && !Text.empty()) {
    Text.pop_back();
    changed = true;
  }
  // The finder runs only on a change, not every frame.
  if (changed) Refresh(map);
  // Enter picks the first row, and does nothing while the list is empty.
  if ((Released(TovKey::Return) || Released(TovKey::KeypadEnter)) && Found.Count > 0)
    Choose(map, Found.Index[0]);
}

// Everything the list and the field show for the new text, composed once.
void TMapSearch::Refresh(TMap& map) {
  Found = Finder.Find(map, Text);
  for (size_t row = 0; row < Found.Count; ++row) {
    const TMapPoint& point = *map.MapPoints[static_cast<size_t>(Found.Index[row])];
    RowTitles[row] = &point.Info.Title;
    // A point whose marker image has no width gets a row without a marker.
    RowHasMarker[row] = point.Marker.ImageWidth() > 0;
    if (!RowHasMarker[row]) continue;
    TovSprite& marker = RowMarkers[row];
    marker.ShareImage(point.Marker);
    marker.SetClipRect(point.Info.NormalRect);
    marker.Alpha = 255;
    const TovRect rect = RowRect(row);
    // For a 20×20 marker in row 0 (row y 76, height 34), the marker lands at (162, 83).
    marker.Position = MakeVector2i(kMarkerCentreX - point.Info.NormalRect.w / 2,
                                   rect.y + (rect.h - point.Info.NormalRect.h) / 2);
  }
  Status = Text.empty() ? &Hint : Found.Count == 0 ? &NothingFound : &FoundHint;
  TextWidth = Text.empty() ? 0 : FieldFont.MeasureWidth(Text);
}

void TMapSearch::DrawField() {
  PromptFont.DrawText(MakeVector2i(kTextLeft, kPromptY), Prompt, TovAlign::None, TovAlign::None);
  StatusFont.DrawText(MakeVector2i(kTextLeft + PromptWidth + 10, kPromptY), *Status, TovAlign::None,
                      TovAlign::None);
  const int32_t right = PanelRight() - 8;
  DrawScreenBox(kTextLeft - 2, kFieldTop, right, kFieldBottom, kCream, kOpaque);
  Outline(kTextLeft - 2, kFieldTop, right, kFieldBottom, kSlate);
  const int32_t textX = kTextLeft - 2 + kFieldInset;
  // An empty text would draw the font's last rendering again: it is skipped.
  if (!Text.empty()) FieldFont.DrawText(MakeVector2i(textX, kFieldTop + 7), Text, TovAlign::None, TovAlign::None);
  // The caret is two pixels wide and sits one pixel after the text. With empty text it is at x
  // 164, since textX is 163.
  const int32_t caretX = textX + TextWidth + 1;
  DrawScreenLine(caretX, kFieldTop + 5, caretX, kFieldBottom - 5, kSlate);
  DrawScreenLine(caretX + 1, kFieldTop + 5, caretX + 1, kFieldBottom - 5, kSlate);
}

void TMapSearch::DrawList() {
  if (Found.Count == 0) return;
  const TovRect area = ListArea();
  // ListArea's width and height count pixels, while the box takes inclusive corners, hence the
  // minus one.
  DrawShadeBox(area.x, area.y, area.x + area.w - 1, area.y + area.h - 1);
  const int32_t hovered = RowUnderPointer();
  for (size_t row = 0; row < Found.Count; ++row) {
    const TovRect r = RowRect(row);
    const bool over = static_cast<int32_t>(row) == hovered;
    DrawScreenBox(r.x, r.y, r.x + r.w - 1, r.y + r.h - 1, over ? kBlue : kSlate, over ? kHoverAlpha : kRowAlpha);
    if (over) Outline(r.x, r.y, r.x + r.w - 1, r.y + r.h - 1, kCream);
    if (RowHasMarker[row]) RowMarkers[row].Draw();
    // The title is centred for a text height of about 14, so it sits 10 pixels below the row's top
    // edge.
    RowFonts[row].DrawText(MakeVector2i(kRowTitleX, r.y + (r.h - 14) / 2), *RowTitles[row], TovAlign::None,
                           TovAlign::None);
  }
}

TovRect TMapSearch::ListArea() const {
  // Empty here means the map under the closed field or the empty list stays fully usable.
  if (!Open || Found.Count == 0) return MakeRect(0, 0, 0, 0);
  const int32_t rows = static_cast<int32_t>(Found.Count);
  // For 3 rows, the height is 4 + 114 + 4 - 4 = 118, covering y 72 to 189. That leaves 4 pixels
  // above the first row and below the last row, which ends at y 185.
  return MakeRect(kPanelLeft, kListTop, PanelRight() - kPanelLeft + 1,
                  kRowTop - kListTop + rows * kRowHeight + kRowInset - kRowGap);
}

TovRect TMapSearch::RowRect(size_t row) const {
  // Rows start 38 pixels apart and are 34 pixels tall, leaving a 4-pixel gap between them.
  return MakeRect(kPanelLeft + kRowInset, kRowTop + static_cast<int32_t>(row) * kRowHeight,
                  PanelRight() - kPanelLeft + 1 - 2 * kRowInset, kRowHeight - kRowGap);
}

int32_t TMapSearch::RowUnderPointer() const {
  const TovVector2i at = Display()->Cursor;
  for (size_t row = 0; row < Found.Count; ++row)
    if (Inside(RowRect(row), at)) return static_cast<int32_t>(row);
  return -1;
}
