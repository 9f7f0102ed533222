#include "map/PlaceFinder.h"

#include <algorithm>

#include "framework/TAppContainer.h"
#include "framework/TovSurface.h"
#include "map/CategorySwitches.h"
#include "map/Map.h"

namespace {
// The scroll bounds of the 800 x 600 layout (see TMap): the picture's near edges
// at or before (0, kMapTop), its far edges at or beyond (800, 600).
constexpr int32_t kLayoutWidth = 800, kLayoutHeight = 600;

// Latin-1 capitals: A-Z, and 0xC0-0xDE without the multiplication sign 0xD7.
unsigned char Lower(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  return c;
}

// One axis: the picture's near edge `at` moved by `wanted`, kept within
// [end - size, start]. A picture that fits the window on this axis does not
// scroll, nor does one too small to fill the bounds.
int32_t Clamped(int32_t at, int32_t wanted, int32_t size, int32_t window, int32_t start, int32_t end) {
  if (size == window) return at;
  const int32_t lowest = end - size;
  if (lowest > start) return at;
  return std::clamp(at + wanted, lowest, start);
}
}  // namespace

std::string TPlaceFinder::Fold(const std::string& latin1) {
  std::string folded;
  folded.reserve(latin1.size() + 4);
  for (char raw : latin1) {
    const unsigned char c = Lower(static_cast<unsigned char>(raw));
    switch (c) {
      case 0xE4: folded += "ae"; break;  // ä
      case 0xF6: folded += "oe"; break;  // ö
      case 0xFC: folded += "ue"; break;  // ü
      case 0xDF: folded += "ss"; break;  // ß
      default: folded += static_cast<char>(c);
    }
  }
  return folded;
}

TFoundPlaces TPlaceFinder::Find(const TMap& map, const std::string& text) {
  TFoundPlaces found;
  if (text.empty()) return found;
  if (FoldedMap != &map || FoldedTitles.size() != map.MapPoints.size()) {
    FoldedMap = &map;
    FoldedTitles.clear();
    for (const auto& point : map.MapPoints) FoldedTitles.push_back(Fold(point->Info.Title));
  }
  const std::string wanted = Fold(text);
  for (size_t i = 0; i < FoldedTitles.size() && found.Count < TFoundPlaces::MaxFound; ++i)
    if (FoldedTitles[i].find(wanted) != std::string::npos) found.Index[found.Count++] = static_cast<int32_t>(i);
  return found;
}

TovVector2i TPlaceFinder::ScrollTarget(const TMap& map, int32_t point, const TovVector2i& centre) {
  const TovVector2i at = map.MapImage.Position;
  const TovSurface* display = Display();
  if (point < 0 || point >= static_cast<int32_t>(map.MapPoints.size()) || !display) return at;
  const TovVector2i marker = map.MapPoints[point]->Marker.Position;
  return MakeVector2i(
      Clamped(at.x, centre.x - marker.x, map.MapImage.ImageWidth(), display->GetWidth(), 0, kLayoutWidth),
      Clamped(at.y, centre.y - marker.y, map.MapImage.ImageHeight(), display->GetHeight(), kMapTop, kLayoutHeight));
}

void TPlaceFinder::Bring(TMap& map, int32_t point, const TovVector2i& centre) {
  if (point < 0 || point >= static_cast<int32_t>(map.MapPoints.size())) return;
  if (bool* shown = CategorySwitch(map.MapPoints[point]->Info.PointType)) *shown = true;
  const TovVector2i target = ScrollTarget(map, point, centre);
  map.MoveBy(MakeVector2i(target.x - map.MapImage.Position.x, target.y - map.MapImage.Position.y));
}
