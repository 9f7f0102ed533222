// The city map screen: a large map picture scrolled by dragging, by resting the
// pointer on one of four arrows or by holding the cursor keys; the markers of
// map.xml, each shown or hidden by its category switch; the info panel of the
// marker under the pointer; and two views a click on a marker opens, the
// panorama (scrolls horizontally only) and a point's full-screen picture.
//
// Scrolling: a drag moves the map by its distance / ScrollDivisor per frame
// (truncated toward zero, so 1 to 7 pixels move nothing), an arrow or a key by
// half of it, 4 pixels. The bounds keep the picture's left edge at or left of
// x = 0 and its top at or above y = 80, and its far edges at or beyond x = 800
// and y = 600; each bound is tested before a step and the step is not cut, so
// the map passes a bound by at most one step. An axis scrolls at all only when
// the picture's size on it differs from the window's.
//
// The shell calls Update once per frame while a map screen is shown and draws its
// header, filter strip and back button on top; it reads Mode, returns to MapView
// from the other views, and owns FilterPanel. The map never leaves by itself and
// keeps its scroll position for the whole run; the panorama starts at x = 0 each
// time it opens.
//
// Overlays of the shell may take input from the map: while KeysScroll is false
// the cursor keys belong to them, and the pointer inside CoveredArea reaches no
// marker and no arrow. HighlightedPoint shows one marker in its highlighted
// frame whatever the pointer does, until the shell clears it.
#pragma once

#include <cstdint>
#include <string>

#include "framework/TovSprite.h"
#include "framework/Types.h"
#include "map/DragNDrop.h"
#include "map/MapGrid.h"
#include "map/MapPointList.h"
#include "map/MapPointLoader.h"

enum class TMapMode : uint8_t { MapView = 0, PanoramaView = 1, PictureView = 2 };

class TMap {
 public:
  // Loads the map picture (a resource-relative name), the panorama, map.xml and
  // the arrows; the map starts at (0, 80) in MapView.
  explicit TMap(const std::string& mapFile);
  TMap(const TMap&) = delete;
  TMap& operator=(const TMap&) = delete;

  // One frame of the map screen: input, scrolling, drawing and marker clicks.
  void Update();
  // Moves the map picture and every marker by d.
  void MoveBy(const TovVector2i& d);
  // Nothing scrolls or blinks by itself: no drag under way, the pointer on no
  // arrow, no cursor key held that scrolls, no marker highlighted. With the same
  // input the next Update draws what the last one drew.
  bool Settled() const;

  TovSprite MapImage;
  TovSprite Panorama;
  int32_t SelectedPoint = 0;
  uint8_t ScrollDivisor = 8;
  TDragNDrop DragHelper;
  // Which grouping the shell's filter strip shows; the map never reads it.
  bool FilterPanel = false;
  TMapMode Mode = TMapMode::MapView;
  bool KeysScroll = true;
  TovRect CoveredArea{0, 0, 0, 0};  // screen pixels; empty covers nothing
  int32_t HighlightedPoint = -1;    // index into MapPoints, -1 for none
  // ArrowLeft owns the arrow picture the other three borrow, so it comes first
  // (and is destroyed last).
  TovSprite ArrowLeft, ArrowRight, ArrowUp, ArrowDown;
  TMapPointList MapPoints;
  // The point whose detail picture is loaded, -1 for none: only the picture on
  // screen is kept in memory.
  int32_t OpenedPicture = -1;

 private:
  // The sprite scrolled on one axis, how it moves, and its two arrows and keys.
  struct TAxis;
  void UpdateMapView();
  void UpdatePanoramaView();
  void UpdatePictureView();
  void ClosePicture();
  void Scroll(const TAxis& axis, int32_t drag);
  void MovePanorama(const TovVector2i& d);
  void DrawMarkers();
  void PanelsAndClicks();
  void DrawArrows(bool vertical);
  bool PointerCovered() const;
  // Indexes the points by their place on the map picture (after loading).
  void IndexPoints();
  // The visible-by-category flag of every point, when a switch changed.
  void ApplySwitches();
  // Points near a rectangle of screen pixels, in file order.
  const std::vector<int32_t>& PointsNear(const TovRect& screenArea);

  TMapGrid Grid;
  // Each point's category switch (nullptr: always shown), and the switches as
  // last applied, one bit each.
  std::vector<const bool*> Switches;
  int32_t AppliedSwitches = -1;
  // Points whose marker showed its highlighted frame after the last frame: they
  // get their normal frame back even when the pointer has left their cells.
  std::vector<int32_t> Highlighted;
  std::vector<int32_t> Candidates;
};
