// One point of interest of the city map: its data from map.xml, its marker on the
// map (a two-frame picture: normal left, highlighted right), the info panel shown
// while the pointer rests on the marker, and the full-screen detail picture.
//
// Coordinates are screen pixels of the 800 x 600 layout. The panel sits right of
// the marker, is pulled up to end at y = 600 and flips to the marker's left side
// when it would reach x = 800. Info texts are cut into lines of 55 characters at
// fixed positions (no word wrap), six lines at most, so 330 characters show; a
// line break in the text starts a new line.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "appdata/Layout.h"
#include "framework/TovSprite.h"
#include "framework/TovTrueTypeFont.h"
#include "framework/Types.h"

// One point's data, a plain value.
struct TMapPointInfoData {
  // Screen position in the map's start position: (PosX, PosY + 80), the map
  // picture being drawn 80 pixels below the top of the screen. Load-time only:
  // scrolling moves the marker, not this.
  TovVector2i Position{0, 0};
  std::string PointType;
  std::string Title;        // at most TitleLimit characters
  std::string InfoText;     // any length; InfoLineCount lines are shown
  std::string ImageFile;    // marker picture in the data folder, "" for none
  std::string PictureFile;  // detail picture in the data folder, "" for none
  TovRect NormalRect{0, 0, 0, 0};  // (0, 0, W/2, H) of a W x H marker picture
  TovRect HoverRect{0, 0, 0, 0};   // (W/2, 0, W/2, H)
  bool Clickable = false;
};

// Top of the map area on the screen: the map picture starts here, below the
// shell's header, which covers whatever scrolls above it. A marker under the
// header therefore neither highlights, nor shows its panel, nor takes a click
// (the header's own buttons lie there).
constexpr int32_t kMapTop = kHeaderHeight;

// Alpha of the info panels and the scroll arrows: slightly see-through, fully
// opaque in low-graphics mode (blending costs more than it shows there).
uint8_t MapOverlayAlpha();

class TMapPoint {
 public:
  static constexpr size_t TitleLimit = 50;
  static constexpr size_t InfoLineLength = 55;
  static constexpr int InfoLineCount = 6;
  // The one fixed text of a point, German whatever the language (Latin-1).
  static const std::string ClickHint;

  // Loads the panel picture and opens the fonts; Info is empty, Marker and
  // Picture have no image yet.
  TMapPoint();
  TMapPoint(const TMapPoint&) = delete;
  TMapPoint& operator=(const TMapPoint&) = delete;

  // Loads the marker (ImageFile) from the data folder and sets its frames and its
  // hot spot, the centre of a frame. An empty name loads nothing.
  void LoadPictures();
  // The same with a picture decoded (and converted) once for every point that
  // names the file: `MarkerPictures` maps a file name to it, and gains the
  // picture (or nullptr, when the file cannot be loaded, so that it is reported
  // once) the first time a name is asked for.
  using TMarkerPictures = std::map<std::string, std::shared_ptr<TovSprite>>;
  void LoadPictures(TMarkerPictures& markerPictures);
  // The detail picture's 800 x 600 top-left area (PictureFile, data folder) is
  // decoded only while it is shown: OpenPicture loads it into Picture, and
  // ClosePicture frees it again. A file that is missing or cannot be decoded is
  // logged on the first open only and is not tried again; an empty name loads
  // nothing.
  void OpenPicture();
  void ClosePicture() { Picture.Unload(); }
  void SetPosition(const TovVector2i& position) { Marker.Position = position; }
  void Move(const TovVector2i& delta) { Marker.Move(delta); }
  // Pointer over the marker, below the header.
  bool PointerOver() const;
  // PointerOver and the left button released this frame; visibility plays no part.
  bool Clicked() const;
  // Draws the marker on the screen unless it is hidden.
  void DrawMarker() { Marker.Draw(); }
  // Hover frame of a visible marker and, while the pointer is on it, the panel.
  void DrawInfo();

  // Cuts the info text into its lines and measures title and click hint, so that
  // drawing a panel builds no text; called once Info holds the point's data.
  void PrepareTexts();
  // The text of info line k (0-based) as PrepareTexts cut it: "" when the text
  // does not reach it.
  const std::string& InfoLine(int k) const;

  // The panel picture, one decoded copy that every point's Panel borrows; made
  // by the first point, freed with the last.
  std::shared_ptr<TovSprite> PanelPicture;
  // The marker picture Marker borrows, shared by the points naming its file.
  std::shared_ptr<TovSprite> MarkerPicture;
  TovTrueTypeFont TitleFont;  // 10 pt bold black
  TovTrueTypeFont TextFont;   // 9 pt black, the click hint
  bool Hovered = false;
  TovSprite Panel;
  TovSprite Marker;
  TovSprite Picture;
  TMapPointInfoData Info;

 private:
  void PlacePanel();
  void DrawPanelTexts();
  // One font per info line, on TextFont's handle: each keeps its own rendering,
  // so an open panel costs blits, not text renderings, from its second frame on.
  std::array<TovTrueTypeFont, InfoLineCount> LineFonts;
  std::array<std::string, InfoLineCount> InfoLines;
  int32_t TitleWidth = 0, HintWidth = 0;
  bool PictureFailed = false;
};
