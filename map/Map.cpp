#include "map/Map.h"

#include <algorithm>

#include "appdata/Layout.h"
#include "appdata/Resources.h"
#include "framework/TAppContainer.h"
#include "framework/TovKeys.h"
#include "framework/TovSurface.h"
#include "map/CategorySwitches.h"

namespace {
// The scroll bounds follow the 800 x 600 layout. A larger window moves the far
// bounds to its own edges, so a picture scrolled to its end still fills the
// window instead of leaving a blank band beyond x 800 or y 600.
int32_t FarBound(int32_t layout, int32_t window) { return window > layout ? window : layout; }

struct TArrowFrames {
  TovRect Normal, Highlighted;
  TovVector2i Position;
};
const TArrowFrames kLeft{{0, 0, 30, 120}, {30, 0, 30, 120}, {10, 240}};
const TArrowFrames kRight{{60, 0, 30, 120}, {90, 0, 30, 120}, {760, 240}};
const TArrowFrames kUp{{120, 0, 120, 30}, {120, 30, 120, 30}, {340, 90}};
const TArrowFrames kDown{{120, 60, 120, 30}, {120, 90, 120, 30}, {340, 560}};

void SetUpArrow(TovSprite& arrow, const TArrowFrames& frames) {
  arrow.SetClipRect(frames.Normal);
  arrow.Position = frames.Position;
}

bool KeyHeld(int key) {
  TovSurface* display = Display();
  return display && display->KeyHeld[key];
}

// Whether the pointer rests on the arrow (and no overlay covers it there);
// gives it the matching frame.
bool ArrowHovered(TovSprite& arrow, const TArrowFrames& frames, bool covered) {
  const bool over = !covered && arrow.MouseOver();
  arrow.SetClipRect(over ? frames.Highlighted : frames.Normal);
  return over;
}
}  // namespace

// One scrolling axis: where the picture may go and how a step is applied.
struct TMap::TAxis {
  TovSprite& Picture;
  void (TMap::*MoveBy)(const TovVector2i&);
  bool Horizontal;
  int32_t Start;  // the picture's near edge rests at or before this coordinate
  int32_t End;    // ... and its far edge at or beyond this one
  TovSprite &BackArrow, &ForwardArrow;
  const TArrowFrames &BackFrames, &ForwardFrames;
  int BackKey, ForwardKey;

  int32_t Near() const { return Horizontal ? Picture.Position.x : Picture.Position.y; }
  int32_t Size() const { return Horizontal ? Picture.ImageWidth() : Picture.ImageHeight(); }
  // Content moves toward larger coordinates (the view goes back toward the start).
  bool CanGoBack() const { return Near() <= Start; }
  bool CanGoForward() const { return Near() + Size() > End; }
  TovVector2i Step(int32_t amount) const {
    return Horizontal ? MakeVector2i(amount, 0) : MakeVector2i(0, amount);
  }
};

TMap::TMap(const std::string& mapFile) {
  Mode = TMapMode::MapView;
  MapImage.LoadImage(mapFile);
  Panorama.LoadImage(ImagePath() + "panorama.jpg");
  FilterPanel = false;
  MapPoints = TMapPointList(LoadMapPoints());
  MapImage.Position = MakeVector2i(0, kMapTop);
  IndexPoints();
  ArrowLeft.LoadImage(ImagePath() + "arrows.png", kLeft.Normal);
  ArrowLeft.SetColorKeyFromPixel(MakeVector2i(0, 0));
  ArrowLeft.Position = kLeft.Position;
  ScrollDivisor = 8;
  MapImage.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  Panorama.ConvertToDisplayFormat(TovDisplayFormatMode::Auto);
  // Converted once, then borrowed: the three others draw the same converted
  // picture with their own frames.
  ArrowLeft.ConvertToDisplayFormat(TovDisplayFormatMode::Opaque);
  for (TovSprite* arrow : {&ArrowRight, &ArrowUp, &ArrowDown}) arrow->ShareImage(ArrowLeft);
  SetUpArrow(ArrowRight, kRight);
  SetUpArrow(ArrowUp, kUp);
  SetUpArrow(ArrowDown, kDown);
}

void TMap::Update() {
  const uint8_t alpha = MapOverlayAlpha();
  for (TovSprite* arrow : {&ArrowLeft, &ArrowRight, &ArrowUp, &ArrowDown}) arrow->Alpha = alpha;
  if (Mode != TMapMode::PictureView) ClosePicture();
  switch (Mode) {
    case TMapMode::MapView: UpdateMapView(); break;
    case TMapMode::PanoramaView: UpdatePanoramaView(); break;
    case TMapMode::PictureView: UpdatePictureView(); break;
  }
}

bool TMap::Settled() const {
  if (DragHelper.Dragging || HighlightedPoint >= 0) return false;
  if (Mode == TMapMode::PictureView) return true;
  // The panorama shows only the horizontal arrows.
  const bool covered = PointerCovered(), vertical = Mode == TMapMode::MapView;
  for (const TovSprite* arrow : {&ArrowLeft, &ArrowRight, &ArrowUp, &ArrowDown})
    if (!covered && (vertical || arrow == &ArrowLeft || arrow == &ArrowRight) && arrow->MouseOver()) return false;
  if (!KeysScroll) return true;
  for (int key : {TovKey::Left, TovKey::Right, TovKey::Up, TovKey::Down})
    if (KeyHeld(key)) return false;
  return true;
}

// Every marker moves with the picture, when it is next looked at (TMapPointList).
void TMap::MoveBy(const TovVector2i& d) {
  MapImage.Move(d);
  MapPoints.Shift(d);
}

void TMap::MovePanorama(const TovVector2i& d) { Panorama.Move(d); }

void TMap::UpdateMapView() {
  DragHelper.Update();
  const TovVector2i drag = DragHelper.Delta;
  MapImage.Draw();
  TovSurface* display = Display();
  const TAxis horizontal{MapImage, &TMap::MoveBy, true, 0, FarBound(kLayoutWidth, display->GetWidth()),
                         ArrowLeft, ArrowRight, kLeft, kRight, TovKey::Left, TovKey::Right};
  const TAxis vertical{MapImage, &TMap::MoveBy, false, kMapTop, FarBound(kLayoutHeight, display->GetHeight()),
                       ArrowUp, ArrowDown,
                       kUp, kDown, TovKey::Up, TovKey::Down};
  if (MapImage.ImageWidth() != display->GetWidth()) Scroll(horizontal, drag.x);
  if (MapImage.ImageHeight() != display->GetHeight()) Scroll(vertical, drag.y);
  DrawMarkers();
  DrawArrows(true);
  if (drag.x == 0 && drag.y == 0 && !PointerCovered()) PanelsAndClicks();
}

// Drag, then the arrows, then the keys; every bound is read afresh before a step.
void TMap::Scroll(const TAxis& axis, int32_t drag) {
  const int32_t dragStep = drag / ScrollDivisor;
  const int32_t arrowStep = ScrollDivisor / 2;
  if (drag > 0 && axis.CanGoBack()) (this->*axis.MoveBy)(axis.Step(dragStep));
  if (drag < 0 && axis.CanGoForward()) (this->*axis.MoveBy)(axis.Step(dragStep));
  const bool covered = PointerCovered();
  if (ArrowHovered(axis.BackArrow, axis.BackFrames, covered) && axis.CanGoBack())
    (this->*axis.MoveBy)(axis.Step(arrowStep));
  if (ArrowHovered(axis.ForwardArrow, axis.ForwardFrames, covered) && axis.CanGoForward())
    (this->*axis.MoveBy)(axis.Step(-arrowStep));
  if (!KeysScroll) return;
  if (KeyHeld(axis.BackKey) && axis.CanGoBack()) (this->*axis.MoveBy)(axis.Step(arrowStep));
  if (KeyHeld(axis.ForwardKey) && axis.CanGoForward()) (this->*axis.MoveBy)(axis.Step(-arrowStep));
}

void TMap::IndexPoints() {
  std::vector<TovVector2i> places;
  int32_t reach = 0;
  Switches.clear();
  for (const auto& point : MapPoints) {
    const TovVector2i at = point->Marker.Position;
    places.push_back(MakeVector2i(at.x - MapImage.Position.x, at.y - MapImage.Position.y));
    // A frame's pixels lie at most its width or height from its hot spot.
    reach = std::max({reach, point->Info.NormalRect.w, point->Info.NormalRect.h});
    Switches.push_back(CategorySwitch(point->Info.PointType));
  }
  Grid.Build(places, reach + 1);
  AppliedSwitches = -1;
}

void TMap::ApplySwitches() {
  const bool* all[] = {&ShowSights, &ShowNightlife, &ShowRestaurants, &ShowShops, &ShowCulture, &ShowLeisure};
  int32_t bits = 0;
  for (size_t k = 0; k < 6; ++k) bits |= *all[k] ? 1 << k : 0;
  if (bits == AppliedSwitches) return;
  AppliedSwitches = bits;
  for (size_t i = 0; i < MapPoints.size() && i < Switches.size(); ++i)
    if (Switches[i]) MapPoints[i]->Marker.Visible = *Switches[i];
}

const std::vector<int32_t>& TMap::PointsNear(const TovRect& screenArea) {
  const TovRect onMap{screenArea.x - MapImage.Position.x, screenArea.y - MapImage.Position.y, screenArea.w,
                      screenArea.h};
  return Grid.Near(onMap);
}

// Only the markers near the window are drawn: the rest would be clipped anyway.
void TMap::DrawMarkers() {
  ApplySwitches();
  const TovSurface* display = Display();
  const TovRect window{0, 0, display ? display->GetWidth() : kLayoutWidth,
                       display ? display->GetHeight() : kLayoutHeight};
  for (int32_t i : PointsNear(window)) {
    TMapPoint& point = *MapPoints[size_t(i)];
    if (i == HighlightedPoint) point.Marker.SetClipRect(point.Info.HoverRect);
    point.DrawMarker();
  }
}

bool TMap::PointerCovered() const {
  const TovSurface* display = Display();
  if (!display || CoveredArea.w <= 0 || CoveredArea.h <= 0) return false;
  const TovVector2i at = display->Cursor;
  return at.x >= CoveredArea.x && at.x < CoveredArea.x + CoveredArea.w && at.y >= CoveredArea.y &&
         at.y < CoveredArea.y + CoveredArea.h;
}

void TMap::DrawArrows(bool vertical) {
  ArrowLeft.Draw();
  ArrowRight.Draw();
  if (!vertical) return;
  ArrowUp.Draw();
  ArrowDown.Draw();
}

// Over overlapping markers clicked in one frame, the last in file order wins.
// Only the points near the pointer can be under it; those highlighted in the last
// frame are visited too, to get their normal frame back.
void TMap::PanelsAndClicks() {
  const TovSurface* display = Display();
  const TovVector2i pointer = display ? display->Cursor : MakeVector2i(-1, -1);
  Candidates = PointsNear(TovRect{pointer.x, pointer.y, 1, 1});
  Candidates.insert(Candidates.end(), Highlighted.begin(), Highlighted.end());
  if (HighlightedPoint >= 0) Candidates.push_back(HighlightedPoint);
  std::sort(Candidates.begin(), Candidates.end());
  Candidates.erase(std::unique(Candidates.begin(), Candidates.end()), Candidates.end());
  Highlighted.clear();
  for (int32_t index : Candidates) {
    if (index < 0 || size_t(index) >= MapPoints.size()) continue;
    const size_t i = size_t(index);
    TMapPoint& point = *MapPoints[i];
    point.DrawInfo();
    if (static_cast<int32_t>(i) == HighlightedPoint) point.Marker.SetClipRect(point.Info.HoverRect);
    if (point.Hovered || static_cast<int32_t>(i) == HighlightedPoint) Highlighted.push_back(index);
    if (!point.Info.Clickable || !point.Marker.Visible || !point.Clicked()) continue;
    if (point.Info.PointType == "panorama") {
      Mode = TMapMode::PanoramaView;
      Panorama.Position = MakeVector2i(0, 0);
    } else {
      SelectedPoint = static_cast<int32_t>(i);
      Mode = TMapMode::PictureView;
    }
  }
}

// The arrows are drawn before their frames are chosen: a highlight shows one
// frame late here.
void TMap::UpdatePanoramaView() {
  DragHelper.Update();
  Panorama.Draw();
  DrawArrows(false);
  const TovSurface* display = Display();
  const int32_t end = FarBound(kLayoutWidth, display ? display->GetWidth() : kLayoutWidth);
  const TAxis horizontal{Panorama, &TMap::MovePanorama, true, 0, end, ArrowLeft, ArrowRight,
                         kLeft, kRight, TovKey::Left, TovKey::Right};
  Scroll(horizontal, DragHelper.Delta.x);
}

void TMap::UpdatePictureView() {
  if (OpenedPicture != SelectedPoint) ClosePicture();
  if (SelectedPoint < 0 || size_t(SelectedPoint) >= MapPoints.size()) return;
  TMapPoint& point = *MapPoints[SelectedPoint];
  point.OpenPicture();
  OpenedPicture = SelectedPoint;
  point.Picture.Draw();
}

void TMap::ClosePicture() {
  if (OpenedPicture >= 0 && size_t(OpenedPicture) < MapPoints.size()) MapPoints[OpenedPicture]->ClosePicture();
  OpenedPicture = -1;
}
